/*
 * Keeps the game's shared services in one set of slots and hands them out through static
 * accessors. Setters take over a reference and getters lend a plain pointer, so a caller must
 * allow for null before start-up has filled the slot. Text lookups go through the locale manager
 * in the same set.
 */
#include "kelve/Game.hpp"

#include "kelve/utils/locale/LocaleManager.hpp"
#include "platform/core/MissingContent.hpp"
#include "platform/core/Singleton.hpp"

namespace trx {

namespace {

// Each slot holds a reference, so a service lives at least until its slot is replaced. Members are
// destroyed in reverse order: the stats go first and the user data last.
struct GameSlots {
    Ref<AUserData> userData;
    Ref<LocaleManager> localeManager;
    Ref<ScreenManager> screenManager;
    Ref<AchievementManager> achievementsManager;
    Ref<ObjectiveManager> objectivesManager;
    Ref<UpgradeManager> upgradesManager;
    Ref<Object> stats;
};

GameSlots& slots() {
    return singleton<GameSlots>();
}

}  // namespace

AUserData* Game::userData() {
    return slots().userData;
}

void Game::setUserData(Ref<AUserData> userData) {
    slots().userData = std::move(userData);
}

LocaleManager* Game::localeManager() {
    return slots().localeManager;
}

void Game::setLocales(Ref<LocaleManager> localeManager) {
    slots().localeManager = std::move(localeManager);
}

// Notes a key that yields nothing as missing content, but only once there is a locale manager;
// before that, every key would count as missing. A translation that is itself empty is noted too.
std::string Game::text(std::string_view key, const std::vector<std::string>& parameters) {
    std::string found = optionalText(key, parameters);
    if (found.empty() && localeManager()) MissingContent::note(key);
    return found;
}

// Leaves no note when the key is absent, so it suits texts that may be missing.
std::string Game::optionalText(std::string_view key, const std::vector<std::string>& parameters) {
    return localeManager() ? localeManager()->getString("locale", key, parameters) : "";
}

ScreenManager* Game::screenManager() {
    return slots().screenManager;
}

void Game::setScreenManager(Ref<ScreenManager> manager) {
    slots().screenManager = std::move(manager);
}

AchievementManager* Game::achievementsManager() {
    return slots().achievementsManager;
}

void Game::setAchievementsManager(Ref<AchievementManager> manager) {
    slots().achievementsManager = std::move(manager);
}

ObjectiveManager* Game::objectivesManager() {
    return slots().objectivesManager;
}

void Game::seObjectivesManager(Ref<ObjectiveManager> manager) {
    slots().objectivesManager = std::move(manager);
}

UpgradeManager* Game::upgradesManager() {
    return slots().upgradesManager;
}

void Game::setUpgradesManager(Ref<UpgradeManager> manager) {
    slots().upgradesManager = std::move(manager);
}

Object* Game::stats() {
    return slots().stats;
}

void Game::setStats(Ref<Object> stats) {
    slots().stats = std::move(stats);
}

// Overwrites all four slots, so a null argument clears its slot. User data, locales and screen
// manager are not touched and need their own setters.
void Game::init(Ref<AchievementManager> achievements, Ref<ObjectiveManager> objectives, Ref<UpgradeManager> upgrades,
                Ref<Object> stats) {
    setAchievementsManager(std::move(achievements));
    seObjectivesManager(std::move(objectives));
    setUpgradesManager(std::move(upgrades));
    setStats(std::move(stats));
}

}  // namespace trx
