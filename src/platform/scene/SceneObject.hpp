#pragma once

#include "platform/core/Object.hpp"

#include <string>

namespace trx {

class Scene;
class ScenePoolBase;

/// A named member of a Scene, updated once a frame in the order of addition. It is disposed when it is removed or its
/// scene ends; a pooled one goes back to its pool instead.
class SceneObject : public Object {
public:
    explicit SceneObject(std::string name = {}) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    /// The scene that it was added to, from initialize() on; null before that and once the scene has ended.
    Scene* scene() const { return _scene; }
    /// False before it is added, after it is removed, and while it waits in a pool.
    bool inScene() const { return _inScene; }

    /// `timeDelta` is the frame time in seconds.
    virtual void update(double timeDelta);

    /// Has the scene remove the object when its turn to be updated next comes.
    bool kill = false;
    bool updateCallEnabled = true;

protected:
    /// Runs once: inside Scene::add(), or when a pool makes the object. Overrides call their base first.
    virtual void initialize() {}
    /// Follows initialize(), and runs again each time that a pool hands the object out.
    virtual void onEnterScene() {}
    /// Undoes onEnterScene().
    virtual void onLeaveScene() {}
    void onDispose() override;

private:
    friend class Scene;
    friend class ScenePoolBase;

    std::string _name;
    Weak<Scene> _scene;
    Weak<ScenePoolBase> _pool;
    bool _inScene = false;
};

}  // namespace trx
