/*
 * Starts animations and keeps those that are an AnimationUpdate, updating them until they set
 * _canRemove and disposing them on the following pass. Plain ones are finished once _systemInit()
 * returns and are not stored.
 */
#include "game/display/fx/animation/AnimationManager.hpp"

#include "game/display/fx/ParticleGenerator.hpp"

namespace trx {

void AnimationManager::_addAnimation(const Ref<Animation>& animation) {
    // With the generator disposed there is nothing to draw into, so the request is dropped.
    if (_generator.disposed()) return;
    animation->_systemInit(_generator, *this);
    if (auto* lasting = dynamic_cast<AnimationUpdate*>(animation.get())) _running.emplace_back(lasting);
}

void AnimationManager::_update() {
    // Backwards, so that the entry moved into a gap has had its turn, and an animation added
    // during an update waits for the next one.
    for (std::size_t i = _running.size(); i-- > 0;) {
        if (_running[i]->_canRemove) {
            _removeByIndex(i);
        } else {
            _running[i]->_update();
        }
    }
}

void AnimationManager::_removeByIndex(std::size_t index) {
    _running.at(index)->dispose();
    _running[index] = _running.back();
    _running.pop_back();
}

void AnimationManager::_dispose() {
    while (!_running.empty()) _removeByIndex(0);
}

}  // namespace trx
