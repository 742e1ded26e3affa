#pragma once

#include "game/display/fx/PoolParticleManager.hpp"
#include "game/display/fx/TimeOutManager.hpp"
#include "platform/display/BlendMode.hpp"

#include <map>
#include <typeindex>

namespace trx {

class LayerGroup;
class ParticleCustomFlareFire;

/// Spawns particles from its pools into its layers, and moves them once a frame. Positions are in world units, angles
/// in radians clockwise from straight up, delays in frames.
class ParticleGenerator : public Object {
public:
    ParticleGenerator();

    /// Does nothing within `ignoreWhenCreateAtSameTime` frames of the last such flare.
    void _createFlare(Texture* texture, LinkedPoint linkedPoint, int ignoreWhenCreateAtSameTime = 20);
    /// The flare is the caller's until it asks it to fade.
    ParticleCustomFlareFire& _createCustomFlare(Texture* texture, LinkedPoint linkedPoint, double size = 1,
                                                double angle = 0);
    void _createParticleMass(Texture* texture, Point position, double angle, double power);
    void _createParticleMassAdvanced(Texture* texture, Point position, double angle, double power, double weight,
                                     bool autorotation, double powerRotation);
    void _createParticleSmoke(Texture* texture, Point position, double angle, double power);
    void _createParticleFire(Texture* texture, Point position, double angle, double power, int delay = 0);
    void _createParticleSmallFire(Texture* texture, Point position, double angle, double power, double scaleDown,
                                  double alphaDown, BlendMode blendMode, int delay = 0);
    void _createParticleWorldPoint(Texture* texture, Point fromCamera);
    void _createParticleWorldLine(Texture* texture, Point fromCamera);
    void _createParticleWorldLeaf(Texture* texture, Point fromCamera);

    /// Throws an ArgumentError for an id that is not one of the three particle groups.
    LayerGroup& _getLayer(int id) const;
    /// Background, middle ground and foreground.
    const std::vector<Ref<LayerGroup>>& _getLayers() const { return _groups; }

    void _cameraOffset(double x, double y) {
        _cameraOffsetX = x;
        _cameraOffsetY = y;
    }
    void _cameraZoom(double zoom) { _zoom = zoom; }
    void _update();

    /// The camera's position, as last told.
    double _cameraOffsetX = 0;
    double _cameraOffsetY = 0;

protected:
    void onDispose() override;
    /// Whether a particle of that kind may be made, at least `frames` generator frames after the last one allowed.
    bool o_canCreate(std::type_index kind, int frames);

private:
    struct Live {
        AParticle* particle;  // held by its pool
        IParticleCameraOffset* wantsOffset;
        IParticleCameraZoom* wantsZoom;
    };

    template <class Kind, class... Args>
    Kind& spawn(Args&&... args);
    void passCamera(const Live& live) const;

    std::vector<Ref<LayerGroup>> _groups;
    PoolParticleManager _pools;
    TimeOutManager _timeOuts{50, 20};
    std::vector<Live> _live;
    double _zoom = 1;
    int _frame = 0;
    std::map<std::type_index, int> _lastCreationFrames;  // 0 counts as never
};

}  // namespace trx
