#include "kelve/unlockables/Goal.hpp"

#include <algorithm>

namespace trx {

Goal::Goal(std::string title, std::string description, int rewardDollars, int rewardStars, Ref<DisplayObject> graphic)
    : title(std::move(title)),
      description(std::move(description)),
      rewardDollars(rewardDollars),
      rewardStars(rewardStars),
      graphic(std::move(graphic)) {}

double Goal::getUnlockedRatio() const {
    if (_reqs.empty()) return _unlocked ? 1 : 0;
    double sum = 0;
    for (const IUnlockable* requirement : _reqs) sum += requirement->getUnlockedRatio();
    return sum / static_cast<double>(_reqs.size());
}

bool Goal::checkUnlocked(bool deepCheck) {
    const auto met = [deepCheck](IUnlockable* requirement) {
        return deepCheck ? requirement->checkUnlocked(true) : requirement->unlocked();
    };
    _unlocked = _unlocked || std::ranges::all_of(_reqs, met);
    return _unlocked;
}

void Goal::onDispose() {
    graphic = nullptr;
    groups.clear();
    _reqs.clear();
    IUnlockable::onDispose();
}

}  // namespace trx
