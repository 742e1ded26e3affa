#pragma once

#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace trx {

class Achievement;
class IAchievement;

/// Sorts achievements into check groups, tests each group at its own moment, and announces what unlocks.
class AchievementManager : public Object {
public:
    using Achievements = std::vector<Ref<Achievement>>;

    enum Group {
        ALL,  ///< like ALL_LOCKED, filled and checked only by hand
        ALL_LOCKED,
        GLOBAL_ON_DEMAND_GROUP_1,
        GLOBAL_ON_DEMAND_GROUP_2,
        GLOBAL_ON_DEMAND_GROUP_3,
        GLOBAL_ON_DEMAND_GROUP_4,
        GLOBAL_1S_TIMER_GROUP,
        LEVEL_EACH_FRAME_GROUP,
        LEVEL_15_FRAMES_GROUP,
        LEVEL_60_FRAMES_GROUP,
        LEVEL_END_GROUP,
    };
    static constexpr int N_OF_GROUPS = LEVEL_END_GROUP + 1;

    /// Once; it joins no group.
    void addAchievement(Ref<Achievement> achievement);
    /// Does not register the achievement.
    void addToGroup(Achievement& achievement, Group group);
    void removeFromGroup(Achievement& achievement, Group group);
    void removeFromAllGroups(Achievement& achievement);

    const Achievements& achievements() const { return _achievements; }
    /// Both only ever grow.
    const Achievements& unlockedAchievements() const { return _unlockedAchievements; }
    const Achievements& justUnlocked() const { return _justUnlocked; }
    /// The first registered with that identifier, or null.
    Achievement* findAchWithAndroidID(std::string_view id) const;
    Achievement* findAchWithAMAZONID(std::string_view id) const;
    Achievement* findAchWithIOSID(std::string_view id) const;

    /// Gives the number that unlocked.
    int checkAchievements(Group group);
    /// The scenes call it in every update; its count of frames runs on across them.
    void doEnterFrameCheck();
    void doOnDemandAchievements1Check() { checkAchievements(GLOBAL_ON_DEMAND_GROUP_1); }
    void doOnDemandAchievements2Check() { checkAchievements(GLOBAL_ON_DEMAND_GROUP_2); }
    void doOnDemandAchievements3Check() { checkAchievements(GLOBAL_ON_DEMAND_GROUP_3); }
    void doOnDemandAchievements4Check() { checkAchievements(GLOBAL_ON_DEMAND_GROUP_4); }
    void doOnLevelEndAchievementsCheck() { checkAchievements(LEVEL_END_GROUP); }
    bool suspendTimerCheck() const { return _suspendTimerCheck; }
    /// After a suspension, the next check comes a full second later.
    void setSuspendTimerCheck(bool suspend);

    /// Lists the achievement as unlocked, takes it out of its groups and announces it. It neither unlocks nor saves.
    void achievementUnlocked(Achievement& achievement);
    /// Without a test. An unknown id or title changes nothing.
    void unlockAchievement(std::string_view achievementID, bool dispatchSignal = false);
    void unlockAchievementWithTitle(std::string_view achievementTitle, bool dispatchSignal = false);

    /// Both do nothing while Game has no user. Loading announces nothing.
    void saveUnlockedAchievement(const IAchievement& achievement);
    void loadUnlockedAchievements();

    Signal<IAchievement&> onAchievementUnlocked_Sig;

protected:
    void construct() override;
    void onDispose() override;

private:
    using Field = const std::string& (IAchievement::*)() const;
    Achievement* find(Field field, std::string_view value) const;
    void unlock(Achievement* achievement, bool dispatchSignal);
    void recordUnlock(Achievement& achievement);
    void startTimer();

    Achievements _achievements;
    std::array<Achievements, N_OF_GROUPS> _groups;
    Achievements _justUnlocked;
    Achievements _unlockedAchievements;
    Achievements _visiting;  // kept between checks for its capacity
    Owner _oneSecondTimer;
    bool _suspendTimerCheck = false;
    int _frame = 0;  // 0 to 59
};

}  // namespace trx
