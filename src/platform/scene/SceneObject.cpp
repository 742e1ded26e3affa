/*
 * Ends a scene object, having it leave its scene first if need be.
 */
#include "platform/scene/SceneObject.hpp"

namespace trx {

void SceneObject::update(double) {}

void SceneObject::onDispose() {
    if (std::exchange(_inScene, false)) onLeaveScene();
    Object::onDispose();
}

}  // namespace trx
