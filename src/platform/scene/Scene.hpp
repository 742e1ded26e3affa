#pragma once

#include "platform/display/Sprite.hpp"
#include "platform/scene/SceneObject.hpp"

#include <string_view>
#include <vector>

namespace trx {

class Camera;
class SceneView;

/// One state of the SceneEngine: a world of named objects, seen through a camera. Display children added to the scene
/// itself are drawn over that world, in stage coordinates. Disposing it ends its objects, newest first, and its pools.
class Scene : public Sprite {
public:
    /// The engine calls it once, with the scene on the stage. Overrides call their base first, which makes the view.
    virtual void initialize();
    /// Updates the objects in the order of addition, removing those marked `kill`; then the camera and the picture.
    virtual void update(double timeDelta);

    /// Initialises the object and puts it last in the update order.
    template <class T>
    T* add(Ref<T> object) {
        addObject(*object);
        return object;
    }
    /// Takes an object out at once and disposes it, or gives it back to its pool.
    void remove(SceneObject* object);

    /// Lets a pool hand its objects out into this scene, and ends it with the scene.
    template <class T>
    T* addPool(Ref<T> pool) {
        attachPool(*pool);
        return pool;
    }

    /// The first of that name, or null.
    SceneObject* getObjectByName(std::string_view name) const;
    template <class T>
    T* getFirstObjectByType() const {
        for (SceneObject* object : _objects) {
            if (T* found = dynamic_cast<T*>(object); found && object->inScene()) return found;
        }
        return nullptr;
    }
    int numObjects() const;

    /// Null before initialize().
    SceneView* view() const { return _view; }
    /// Only after initialize().
    Camera& camera() const;

protected:
    virtual Ref<SceneView> createView();
    void onDispose() override;

private:
    friend class ScenePoolBase;

    void addObject(SceneObject& object);
    void attachPool(ScenePoolBase& pool);
    void enter(SceneObject& object);
    void updateObjects(double timeDelta);

    Ref<SceneView> _view;
    /// A removal leaves a null or a disposed object, which update() sweeps up, so that indices hold during a pass.
    std::vector<Ref<SceneObject>> _objects;
    std::vector<Ref<ScenePoolBase>> _pools;
};

}  // namespace trx
