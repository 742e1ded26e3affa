#include "game/gameData/Currency.hpp"
#include "game/gameData/LevelData.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameData/UserData.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/screen/SinglePlayerSetupScreen.hpp"
#include "harness/Harness.hpp"
#include "kelve/KelvEngine.hpp"
#include "kelve/screen/ScreenNavID.hpp"
#include "pilot/Commands.hpp"
#include "pilot/Script.hpp"
#include "pilot/TourStops.hpp"
#include "platform/core/MissingContent.hpp"
#include "platform/core/Strings.hpp"
#include "platform/storage/ValueJson.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace trx {

namespace {

using SetUp = SinglePlayerSetupScreen;

/// Long enough for the title to swing in, the demo services to answer, and a vehicle to settle on its springs.
constexpr int settlingFrames = 90;

void boot(Harness& game, const std::optional<std::string>& language) {
    if (language) game.store("__engine", KelvEngine::LOCALE_PRESET, *language);
    game.boot();
    if (language && !KelvEngine::getInstance().setLocale(*language)) {
        throw HarnessFailure(fmt::format("\"{}\" is not one of the game's languages", *language));
    }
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
    if (place <= TourStop::Title) return;

    const SetUp::State state = place == TourStop::Tracks     ? SetUp::LEVEL_PICK_STATE
                               : place == TourStop::Vehicles ? SetUp::VEHICLE_PICK_STATE
                                                             : SetUp::GARAGE_STATE;
    game.event(ScreenNavID::CHANGE_SCREEN, SetUp::entryTo(state));
    game.untilScreen(SetUp::SINGLE_PLAYER_SETUP_SCREEN);
    if (place != TourStop::Run) return game.wait(settlingFrames);

    game.press("play");
    game.untilScreen(ScreenNavID::SCREEN_LEVEL);
}

void visit(const TourStop& stop, HarnessOptions options, const std::optional<std::string>& language,
           const std::string& file) {
    options.launch.services = stop.services.value_or(options.launch.services);
    Harness game(options);
    boot(game, language);
    if (stop.from != TourStop::FirstLaunch) seasonPlayer();
    if (stop.prepare) stop.prepare();
    travelTo(game, stop.from);
    if (stop.act) stop.act(game);
    for (const std::string& line : split(stop.script, ';')) playScriptLine(game, line);
    game.screenshot().savePng(file);
    if (!MissingContent::names().empty()) throw HarnessFailure("no content named " + MissingContent::names().front());
    if (game.quit() != EXIT_SUCCESS) throw HarnessFailure("the game did not exit cleanly");
}

}  // namespace

int tourCommand(Arguments& arguments) {
    const auto language = arguments.option("--language");
    const std::vector<std::string> wanted = split(arguments.option("--only").value_or(""), ',');
    const std::filesystem::path folder = arguments.word("DIR");
    auto options = arguments.harnessOptions();
    if (!options) return EXIT_SUCCESS;
    options->launch.dataDir.clear();  // every stop makes up its own progress

    std::vector<TourStop> stops = tourStops();
    std::erase_if(stops, [&](const TourStop& stop) {
        return std::ranges::none_of(wanted, [&](const std::string& start) { return stop.name.starts_with(start); });
    });
    if (stops.empty()) throw ArgumentError("--only matches no stop of the tour");

    std::filesystem::create_directories(folder);
    int exitCode = EXIT_SUCCESS;
    for (const TourStop& stop : stops) {
        const std::string file = folder / (stop.name + ".png");
        try {
            visit(stop, *options, language, file);
            fmt::print("{}\n", toJson(Value::map({{"stop", stop.name}, {"file", file}})));
        } catch (const std::exception& error) {
            fmt::print(stderr, "pilot: stop {}: {}\n", stop.name, error.what());
            exitCode = EXIT_FAILURE;
        }
    }
    return exitCode;
}

}  // namespace trx
