#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Object.hpp"

#include <functional>
#include <optional>
#include <typeindex>

namespace trx {

class EmptyImage;
class Texture;

/// Where something that a particle follows is now; none once it is gone.
using LinkedPoint = std::function<std::optional<Point>()>;

/// For the kinds that need the camera: they are told before their _init() and before each _update().
struct IParticleCameraOffset {
    virtual ~IParticleCameraOffset() = default;
    virtual void _setCameraOffset(double x, double y) = 0;
};

struct IParticleCameraZoom {
    virtual ~IParticleCameraZoom() = default;
    virtual void _setCameraZoom(double zoom) = 0;
};

/// One pooled image that moves by a rule of its own. Each kind has an _init() for a spawn, and counts time in frames.
/// Angles are in radians, clockwise from straight up.
class AParticle : public Object {
public:
    virtual void _update() = 0;
    /// Resets the image, and the particle for its next spawn, as it goes back to its pool.
    void _clean();

    EmptyImage& _getGraphics() const { return *_image; }
    /// The particle's kind, which is the key of its pool.
    std::type_index _getClassPrototype() const { return typeid(*this); }

    /// Finished: the generator removes it at its next visit.
    bool _canRemove = false;
    /// Where it is drawn: one of the LayerGroups, and a sub-layer of that.
    int _layerGroupId;
    int _layer;

protected:
    explicit AParticle(int layer = 0);
    ~AParticle() override;
    void onDispose() override;

    /// How far `t` is from `start` to `end`; none if it lies outside.
    static std::optional<double> _getT(double start, double end, double t);

    void show(Texture* texture, Point position, double rotation);
    /// Takes that much off the image's scale and alpha.
    void dwindle(double scale, double alpha);

    Ref<EmptyImage> _image;
};

}  // namespace trx
