/*
 * Copies an achievement's texts into the panel and keeps one set of measurements for all panels of
 * the class.
 */
#include "kelve/unlockables/achievement/display/DefaultAchmntRollOver.hpp"

#include "kelve/unlockables/achievement/Achievement.hpp"
#include "platform/core/Singleton.hpp"

namespace trx {

namespace {
struct AchievementRollOverMetrics {
    RollOverPanel::Metrics metrics{.maxWidth = 124, .spacingY = 5};
};
}  // namespace

RollOverPanel::Metrics& DefaultAchmntRollOver::sharedMetrics() {
    return singleton<AchievementRollOverMetrics>().metrics;
}

void DefaultAchmntRollOver::setAchievement(Ref<Achievement> achievement) {
    _achievement = std::move(achievement);
    // Null lets go of the held achievement but leaves the texts last written in the panel.
    if (!_achievement) return;
    setTitle(_achievement->title());
    setDescription(_achievement->description());
}

void DefaultAchmntRollOver::setShowReward(bool show) {
    _showAmount = show;
    layOut();
}

}  // namespace trx
