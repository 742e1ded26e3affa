/*
 * Advances the tweens once per call, drops the finished ones and then tells the `advanced`
 * listeners.
 */
#include "platform/display/Animator.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Singleton.hpp"

#include <algorithm>

namespace trx {

Animator& Animator::getInstance() {
    return singleton<Animator>();
}

void Animator::add(Ref<Tween> tween) {
    if (tween && std::find(_tweens.begin(), _tweens.end(), tween.get()) == _tweens.end())
        _tweens.push_back(std::move(tween));
}

void Animator::removeTweens(const Owner* target) {
    for (const auto& tween : _tweens) {
        // Only marks the tween; it leaves the list in advanceTime(), so this may be called while
        // the tweens are advancing.
        if (tween->isFor(target)) tween->dispose();
    }
}

bool Animator::containsTweens(const Owner* target) const {
    return std::ranges::any_of(_tweens, [target](const auto& tween) { return tween->isFor(target); });
}

void Animator::advanceTime(double seconds) {
    // The count is fixed beforehand and the list is indexed, since a tween's callback may add
    // tweens and so move the vector's storage.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) guarded([&] { _tweens[i]->advanceTime(seconds); });
    std::erase_if(_tweens, [](const auto& tween) { return tween->disposed(); });
    advanced.dispatch(seconds);
}

}  // namespace trx
