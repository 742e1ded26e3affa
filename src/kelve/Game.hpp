#pragma once

#include "platform/core/Object.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace trx {

class AchievementManager;
class AUserData;
class LocaleManager;
class ObjectiveManager;
class ScreenManager;
class UpgradeManager;

/// Where every part of the game finds what the start-up has made. A slot is null until it is set.
class Game {
public:
    static AUserData* userData();
    static void setUserData(Ref<AUserData> userData);

    static LocaleManager* localeManager();
    static void setLocales(Ref<LocaleManager> localeManager);
    /// A text of the bundle "locale" in the player's language; empty if no loaded language has it.
    static std::string text(std::string_view key, const std::vector<std::string>& parameters = {});
    /// The same for a key that no language need have.
    static std::string optionalText(std::string_view key, const std::vector<std::string>& parameters = {});

    static ScreenManager* screenManager();
    static void setScreenManager(Ref<ScreenManager> manager);

    static AchievementManager* achievementsManager();
    static void setAchievementsManager(Ref<AchievementManager> manager);
    static ObjectiveManager* objectivesManager();
    static void seObjectivesManager(Ref<ObjectiveManager> manager);
    static UpgradeManager* upgradesManager();
    static void setUpgradesManager(Ref<UpgradeManager> manager);
    /// The game's own figures, of a class that the engine does not know.
    static Object* stats();
    static void setStats(Ref<Object> stats);
    /// The last four setters in one.
    static void init(Ref<AchievementManager> achievements, Ref<ObjectiveManager> objectives,
                     Ref<UpgradeManager> upgrades, Ref<Object> stats);
};

}  // namespace trx
