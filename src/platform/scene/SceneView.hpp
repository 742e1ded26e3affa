#pragma once

#include "platform/core/Object.hpp"
#include "platform/scene/Camera.hpp"

#include <map>
#include <vector>

namespace trx {

class SceneSprite;
class Sprite;

/// Shows a scene's sprite objects, group by group, through its camera.
class SceneView : public Object {
public:
    /// The world goes beneath every other child of `root`.
    explicit SceneView(Sprite& root);

    /// The container of all groups, which the camera moves and scales.
    Sprite& viewRoot() const { return *_viewRoot; }
    Camera& camera() const { return *_camera; }
    /// The container of a draw group; made on first use.
    Sprite& layer(int group);

    virtual void addArt(SceneSprite& object);
    void removeArt(SceneSprite& object);
    /// Puts an object's art where the object is.
    void updateArt(SceneSprite& object) const;
    /// Brings the picture up to date with the camera and the objects, without advancing either.
    void refresh();

protected:
    void onDispose() override;

private:
    Ref<Sprite> _viewRoot;
    Ref<Camera> _camera;
    std::map<int, Ref<Sprite>> _layers;
    std::vector<Ref<SceneSprite>> _objects;
};

}  // namespace trx
