#pragma once

#include "platform/scene/SceneObject.hpp"

#include <vector>

namespace trx {

/// The part of ScenePool that does not depend on the type of its objects.
class ScenePoolBase : public Object {
public:
    /// Makes and initialises `count` more objects. The pool must have been given to Scene::addPool().
    void fill(int count);
    int size() const { return static_cast<int>(_all.size()); }
    int numFree() const { return static_cast<int>(_free.size()); }

    /// How many objects are made whenever the pool runs dry.
    int poolGrowthRate = 10;

protected:
    SceneObject& takeObject();
    void onDispose() override;

private:
    friend class Scene;

    virtual Ref<SceneObject> createObject() = 0;
    virtual void objectReleased(SceneObject& object) = 0;
    void takeBack(SceneObject& object);

    Weak<Scene> _scene;
    std::vector<Ref<SceneObject>> _all;
    std::vector<SceneObject*> _free;
};

/// Scene objects that are used again: one that is killed or removed comes back here instead of being disposed. While it
/// waits it is not updated, drawn or simulated. Its listeners stay, so onRelease() removes those of one use.
template <class T>
class ScenePool : public ScenePoolBase {
public:
    /// Puts a free object into the scene, last in the update order and in front of its group.
    T* get() { return &static_cast<T&>(takeObject()); }

protected:
    /// Makes an object; the pool initialises it afterwards.
    virtual Ref<T> create() = 0;
    /// Runs when an object has left the scene.
    virtual void onRelease(T&) {}

private:
    Ref<SceneObject> createObject() final { return create(); }
    void objectReleased(SceneObject& object) final { onRelease(static_cast<T&>(object)); }
};

}  // namespace trx
