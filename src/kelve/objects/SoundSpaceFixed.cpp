/*
 * Runs the base's camera update only when there is a current scene and that scene has a view.
 */
#include "kelve/objects/SoundSpaceFixed.hpp"

#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneEngine.hpp"

namespace trx {

void SoundSpaceFixed::updateCameraProperties() {
    const Scene* current = SceneEngine::getInstance().state();
    if (current && current->view()) SoundSpace::updateCameraProperties();
}

}  // namespace trx
