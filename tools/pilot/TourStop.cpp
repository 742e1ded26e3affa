#include "pilot/TourStop.hpp"

#include "game/gameData/Currency.hpp"
#include "game/gameData/LevelData.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameData/UserData.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/screen/SinglePlayerSetupScreen.hpp"
#include "harness/Harness.hpp"
#include "harness/support/TemporaryFolder.hpp"
#include "kelve/KelvEngine.hpp"
#include "kelve/screen/ScreenNavID.hpp"
#include "kelve/utils/locale/LocaleManagerForMobile.hpp"
#include "pilot/Script.hpp"
#include "platform/core/MissingContent.hpp"
#include "platform/core/Strings.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace trx {

namespace {

using SetUp = SinglePlayerSetupScreen;

/// Long enough for the title to swing in, the demo services to answer, and a vehicle to settle on its springs.
constexpr int settlingFrames = 90;

/// Saved before the first frame, as a player's earlier choice is, so that start-up takes it wherever the stop sets off.
void chooseLanguage(Harness& game, const std::string& language) {
    if (std::ranges::count(LocaleManagerForMobile::getLocalesAvailableInPackage(), language) == 0) {
        throw HarnessFailure(fmt::format("\"{}\" is not one of the game's languages", language));
    }
    game.store("__engine", KelvEngine::LOCALE_PRESET, language);
}

/// Far enough into the game for every button to show.
void seasonPlayer() {
    UserData::current().setGamesPlayed(24);
    Currency::getInstance().setCoins(27450);
    Currency::getInstance().setDiamonds(36);
    LevelData::getCachedLevelData(LevelPresets::DEFAULT).setBestDistance(128400);
}

void travelTo(Harness& game, TourStop::Place place) {
    game.wait(settlingFrames);
    if (place == TourStop::Title) return;

    const SetUp::State state = place == TourStop::Tracks     ? SetUp::LEVEL_PICK_STATE
                               : place == TourStop::Vehicles ? SetUp::VEHICLE_PICK_STATE
                                                             : SetUp::GARAGE_STATE;
    game.event(ScreenNavID::CHANGE_SCREEN, SetUp::entryTo(state));
    game.untilScreen(SetUp::SINGLE_PLAYER_SETUP_SCREEN);
    if (place != TourStop::Run) return game.wait(settlingFrames);

    game.press("play");
    game.untilScreen(ScreenNavID::SCREEN_LEVEL);
}

}  // namespace

Snapshot TourStop::visit(HarnessOptions options, const std::optional<std::string>& language,
                         const std::function<void(Harness&)>& arrived) const {
    options.launch.dataDir.clear();  // every stop makes up its own progress
    options.launch.services = services.value_or(options.launch.services);
    std::optional<TemporaryFolder> scratch;
    if (laySave) options.launch.dataDir = laySave(scratch.emplace().path());
    Harness game(options);
    if (language) chooseLanguage(game, *language);
    if (from != Launch) {
        game.boot();
        if (!newPlayer) seasonPlayer();
        if (prepare) prepare();
        travelTo(game, from);
    }
    if (act) act(game);
    for (const std::string& line : split(script, ';')) playScriptLine(game, line);

    if (arrived) arrived(game);
    Snapshot picture = game.screenshot();
    if (!MissingContent::names().empty()) throw HarnessFailure("no content named " + MissingContent::names().front());
    if (game.quit() != EXIT_SUCCESS) throw HarnessFailure("the game did not exit cleanly");
    return picture;
}

}  // namespace trx
