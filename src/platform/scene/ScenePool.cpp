/*
 * Keeps two lists of reusable scene objects: one owns all that were made, the other points at
 * those waiting. takeObject() moves an object from the waiting list into the scene, and takeBack()
 * runs the release hook and puts it back unless it was disposed.
 */
#include "platform/scene/ScenePool.hpp"

#include "platform/core/Errors.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>

namespace trx {

void ScenePoolBase::fill(int count) {
    if (!_scene) throw StateError("[ScenePool] the pool belongs to no scene");
    for (int made = 0; made < count; ++made) {
        SceneObject* object = _all.emplace_back(createObject());
        object->_scene = _scene;
        object->_pool = this;
        object->initialize();
        _free.push_back(object);
    }
}

SceneObject& ScenePoolBase::takeObject() {
    // A growth rate of zero or less still makes one object, so back() below has something to
    // return. Without a scene, fill() throws even if objects are waiting.
    if (_free.empty() || !_scene) fill(std::max(poolGrowthRate, 1));
    SceneObject& object = *_free.back();
    _free.pop_back();
    object.kill = false;
    _scene->enter(object);
    return object;
}

void ScenePoolBase::takeBack(SceneObject& object) {
    objectReleased(object);
    if (!object.disposed()) _free.push_back(&object);
}

void ScenePoolBase::onDispose() {
    _free.clear();
    // The loop runs over a detached list, so nothing that a dispose() sets off can change it
    // midway.
    for (SceneObject* object : std::exchange(_all, {})) object->dispose();
    Object::onDispose();
}

}  // namespace trx
