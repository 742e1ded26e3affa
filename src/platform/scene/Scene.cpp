/*
 * Runs a list of objects in the order they were added, and then the camera and the view that show
 * them. addObject() takes in a new object and initialises it, enter() brings in one from a pool,
 * and remove() empties the slot rather than erasing it. The gaps stay until updateObjects() has
 * finished its pass, so indices hold while objects add and remove others.
 */
#include "platform/scene/Scene.hpp"

#include "platform/core/Errors.hpp"
#include "platform/scene/ScenePool.hpp"
#include "platform/scene/SceneView.hpp"

#include <algorithm>

namespace trx {

void Scene::initialize() {
    _view = createView();
}

void Scene::update(double timeDelta) {
    updateObjects(timeDelta);
    // An object's update may have disposed the scene.
    if (disposed() || !_view) return;
    _view->camera().update();
    _view->refresh();
}

void Scene::updateObjects(double timeDelta) {
    // The size is read anew each time, so an object added during the pass is updated in the same
    // pass. Iterators would not survive the vector's growth.
    for (std::size_t index = 0; index < _objects.size(); ++index) {
        SceneObject* object = _objects[index];
        if (!object || object->disposed()) continue;
        if (object->kill) {
            remove(object);
        } else if (object->updateCallEnabled) {
            object->update(timeDelta);
        }
    }
    std::erase_if(_objects, [](const Ref<SceneObject>& object) { return !object || object->disposed(); });
}

void Scene::remove(SceneObject* object) {
    // An object that has not entered yet, or has left already, is ignored.
    if (!object || !object->inScene()) return;
    const auto slot = std::ranges::find(_objects, object, &Ref<SceneObject>::get);
    if (slot == _objects.end()) return;
    *slot = nullptr;
    if (ScenePoolBase* pool = object->_pool) {
        // Cleared before the hook, so that a remove() called from within it does nothing.
        object->_inScene = false;
        object->onLeaveScene();
        pool->takeBack(*object);
    } else {
        object->dispose();
    }
}

SceneObject* Scene::getObjectByName(std::string_view name) const {
    for (SceneObject* object : _objects) {
        if (object && object->inScene() && object->name() == name) return object;
    }
    return nullptr;
}

int Scene::numObjects() const {
    return static_cast<int>(
        std::ranges::count_if(_objects, [](const Ref<SceneObject>& object) { return object && object->inScene(); }));
}

Camera& Scene::camera() const {
    if (!_view) throw StateError("[Scene] there is no camera before initialize()");
    return _view->camera();
}

Ref<SceneView> Scene::createView() {
    return make<SceneView>(*this);
}

void Scene::onDispose() {
    // Newest first, so that an object outlives those that were built on it.
    for (std::size_t index = _objects.size(); index-- > 0;) {
        if (SceneObject* object = _objects[index]) object->dispose();
    }
    _objects.clear();
    for (ScenePoolBase* pool : _pools) pool->dispose();
    _pools.clear();
    if (_view) _view->dispose();
    Sprite::onDispose();
}

void Scene::addObject(SceneObject& object) {
    if (!_view || disposed())
        throw StateError("[Scene] \"" + object.name() + "\" added to a scene that is not running");
    if (object._scene || object.disposed()) throw ArgumentError("[Scene] \"" + object.name() + "\" added twice");
    object._scene = this;
    // Listed first, so that it is updated before whatever it adds while it initialises.
    _objects.emplace_back(&object);
    object.initialize();
    // initialize() may have disposed the object, which then must not enter.
    if (object.disposed()) return;
    object._inScene = true;
    object.onEnterScene();
}

void Scene::attachPool(ScenePoolBase& pool) {
    pool._scene = this;
    _pools.emplace_back(&pool);
}

// Does without initialize(), which a pooled object had when it was made.
void Scene::enter(SceneObject& object) {
    _objects.emplace_back(&object);
    object._inScene = true;
    object.onEnterScene();
}

}  // namespace trx
