/*
 * Checks achievements group by group, on a one-second timer, by a count of frames or on demand.
 * Whatever unlocks passes through recordUnlock(), which lists it and takes it out of its groups,
 * so that later checks pass it by. Checks announce what they unlock, while unlocking by id or
 * title does so only on request. Saving is a separate call, which the unlocking here does not
 * make.
 */
#include "kelve/unlockables/achievement/AchievementManager.hpp"

#include "kelve/Game.hpp"
#include "kelve/unlockables/achievement/Achievement.hpp"
#include "kelve/utils/datastructure/AUserData.hpp"
#include "platform/runtime/Timers.hpp"

#include <algorithm>

namespace trx {

namespace {

bool holds(const auto& list, const auto& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

void AchievementManager::construct() {
    Object::construct();
    startTimer();
}

void AchievementManager::onDispose() {
    // The callback captures this, so it has to be cancelled before the manager goes.
    _oneSecondTimer.cancelCallbacks();
    Object::onDispose();
}

void AchievementManager::startTimer() {
    Timers::getInstance().every(1000, {&_oneSecondTimer, [this] { checkAchievements(GLOBAL_1S_TIMER_GROUP); }});
}

void AchievementManager::setSuspendTimerCheck(bool suspend) {
    // Setting the same state again changes nothing: a repeated false neither restarts the second
    // nor adds another timer.
    if (std::exchange(_suspendTimerCheck, suspend) == suspend) return;
    _oneSecondTimer.cancelCallbacks();
    if (!suspend) startTimer();
}

void AchievementManager::addAchievement(Ref<Achievement> achievement) {
    if (!holds(_achievements, achievement.get())) _achievements.push_back(std::move(achievement));
}

// Membership is kept twice, in _groups and in the achievement's own list, and both have to change
// together. For a group out of range, at() throws before either has changed.
void AchievementManager::addToGroup(Achievement& achievement, Group group) {
    if (holds(achievement.groups(), group)) return;
    _groups.at(group).emplace_back(&achievement);
    std::vector<int> groups = achievement.groups();
    groups.push_back(group);
    achievement.setGroups(std::move(groups));
}

void AchievementManager::removeFromGroup(Achievement& achievement, Group group) {
    std::erase(_groups.at(group), &achievement);
    std::vector<int> groups = achievement.groups();
    std::erase(groups, group);
    achievement.setGroups(std::move(groups));
}

void AchievementManager::removeFromAllGroups(Achievement& achievement) {
    for (Achievements& members : _groups) std::erase(members, &achievement);
    achievement.setGroups({});
}

int AchievementManager::checkAchievements(Group group) {
    // Over a copy, since a listener may change the groups or start a check of its own.
    Achievements members = std::move(_visiting);
    // The copy reuses the capacity taken from _visiting, which is left empty, so a nested check
    // works on a list of its own.
    members = _groups.at(group);
    int unlocked = 0;
    for (Achievement* achievement : members) {
        // A listener may have taken a later member out of the group during this pass. The copy
        // still has it, so the achievement's own list decides.
        if (!holds(achievement->groups(), group) || !achievement->checkUnlocked(true)) continue;
        achievementUnlocked(*achievement);
        ++unlocked;
    }
    members.clear();
    _visiting = std::move(members);
    return unlocked;
}

void AchievementManager::doEnterFrameCheck() {
    checkAchievements(LEVEL_EACH_FRAME_GROUP);
    // Counts 0 to 59 and round again: calls 15, 30, 45 and 60 check the 15-frame group, and call
    // 60 then checks the 60-frame group too.
    _frame = (_frame + 1) % 60;
    if (_frame % 15 == 0) checkAchievements(LEVEL_15_FRAMES_GROUP);
    if (_frame == 0) checkAchievements(LEVEL_60_FRAMES_GROUP);
}

void AchievementManager::recordUnlock(Achievement& achievement) {
    // The lists take their references before the groups drop theirs, which may be the last ones to
    // an achievement that was never registered.
    _justUnlocked.emplace_back(&achievement);
    _unlockedAchievements.emplace_back(&achievement);
    removeFromAllGroups(achievement);
}

void AchievementManager::achievementUnlocked(Achievement& achievement) {
    // Recorded before the signal, so that a check begun by a listener does not announce it again.
    recordUnlock(achievement);
    onAchievementUnlocked_Sig.dispatch(achievement);
}

void AchievementManager::unlock(Achievement* achievement, bool dispatchSignal) {
    if (!achievement) return;
    achievement->unlock();
    recordUnlock(*achievement);
    if (dispatchSignal) onAchievementUnlocked_Sig.dispatch(*achievement);
}

void AchievementManager::unlockAchievement(std::string_view achievementID, bool dispatchSignal) {
    unlock(find(&IAchievement::ID, achievementID), dispatchSignal);
}

void AchievementManager::unlockAchievementWithTitle(std::string_view achievementTitle, bool dispatchSignal) {
    unlock(find(&IAchievement::title, achievementTitle), dispatchSignal);
}

Achievement* AchievementManager::find(Field field, std::string_view value) const {
    // Identifiers that were not set are empty, so an empty search would match the first
    // achievement without one.
    if (value.empty()) return nullptr;
    for (Achievement* achievement : _achievements) {
        if ((achievement->*field)() == value) return achievement;
    }
    return nullptr;
}

Achievement* AchievementManager::findAchWithAndroidID(std::string_view id) const {
    return find(&IAchievement::androidID, id);
}

Achievement* AchievementManager::findAchWithAMAZONID(std::string_view id) const {
    return find(&IAchievement::amazonID, id);
}

Achievement* AchievementManager::findAchWithIOSID(std::string_view id) const {
    return find(&IAchievement::iosID, id);
}

void AchievementManager::saveUnlockedAchievement(const IAchievement& achievement) {
    if (!Game::userData()) return;
    DataStorage& store = Game::userData()->achievementData();
    // An entry of another kind under this id gives way to the flag, which is flushed with each
    // save.
    store.dropUnless(achievement.ID(), Value::Kind::Flag);
    store.set(achievement.ID(), true);
    store.flushData();
}

void AchievementManager::loadUnlockedAchievements() {
    if (!Game::userData()) return;
    // Each key counts as unlocked, whatever its value. Register the achievements and fill the
    // groups before this: an id not yet registered is passed over, and an achievement that joins a
    // group afterwards is announced at that group's next check, since checkUnlocked() already
    // gives true.
    for (const std::string& id : Game::userData()->achievementData().keys()) unlockAchievement(id);
}

}  // namespace trx
