/*
 * Works out from a list of requirements how far a goal has come and whether it is reached. A check
 * that succeeds latches _unlocked, and later checks no longer test the requirements.
 */
#include "kelve/unlockables/Goal.hpp"

#include "kelve/unlockables/achievement/IAchievement.hpp"
#include "kelve/unlockables/objectives/IObjective.hpp"

#include <algorithm>

namespace trx {

template <class Contract>
Goal<Contract>::Goal(std::string title, std::string description, int rewardDollars, int rewardStars,
                     Ref<DisplayObject> graphic)
    : _title(std::move(title)),
      _description(std::move(description)),
      _rewardDollars(rewardDollars),
      _rewardStars(rewardStars),
      _graphic(std::move(graphic)) {}

template <class Contract>
double Goal<Contract>::getUnlockedRatio() const {
    if (_reqs.empty()) return _unlocked ? 1 : 0;
    double sum = 0;
    for (const IUnlockable* requirement : _reqs) sum += requirement->getUnlockedRatio();
    // Ratios of 1 and 0.5 give 0.75. The latch plays no part here, so a goal unlocked by hand can
    // give less than 1.
    return sum / static_cast<double>(_reqs.size());
}

template <class Contract>
bool Goal<Contract>::checkUnlocked(bool deepCheck) {
    const auto met = [deepCheck](IUnlockable* requirement) {
        return deepCheck ? requirement->checkUnlocked(true) : requirement->unlocked();
    };
    // Stops at the first unmet requirement, so those after it are not tested anew. With no
    // requirements, the first check unlocks.
    _unlocked = _unlocked || std::ranges::all_of(_reqs, met);
    return _unlocked;
}

template <class Contract>
void Goal<Contract>::onDispose() {
    _graphic = nullptr;
    _groups.clear();
    _reqs.clear();
    Contract::onDispose();
}

// The members are defined here and not in the header, so a further contract needs its own line or
// it will not link.
template class Goal<IAchievement>;
template class Goal<IObjective>;

}  // namespace trx
