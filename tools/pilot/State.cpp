/*
 * Gathers where the game stands into one map. Screen, window, coins, gems and games are present in
 * every answer, as null where there is nothing to tell; metres and fuel are added only while a run
 * is on.
 */
#include "pilot/State.hpp"

#include "game/gameData/Currency.hpp"
#include "game/gameData/UserData.hpp"
#include "game/level/Level.hpp"
#include "game/objects/vehicle/Vehicle.hpp"
#include "game/objects/vehicle/parts/FuelTank.hpp"
#include "harness/Harness.hpp"
#include "kelve/Game.hpp"

namespace trx {

Value stateOf(const Harness& game) {
    const auto nameOrNone = [](const std::string& name) { return name.empty() ? Value() : Value(name); };
    // Until there is user data, the three figures below are null and their owners are not asked.
    const bool hasUser = Game::userData() != nullptr;
    Value state = Value::map({
        {"screen", nameOrNone(game.screenName())},
        {"window", nameOrNone(game.windowName())},
        {"coins", hasUser ? Value(Currency::getInstance().coins()) : Value()},
        {"gems", hasUser ? Value(Currency::getInstance().diamonds()) : Value()},
        {"games", hasUser ? Value(UserData::current().gamesPlayed()) : Value()},
    });
    if (const Level* run = game.run()) {
        const FuelTank& tank = run->vehicle()->fuelTank();
        state.set("metres", LevelStats::wholeMeters(run->levelStats().distanceTraveled()));
        // A share of the tank, so 10 left of 50 gives 0.2.
        state.set("fuel", tank.fuel() / tank.maxVolume());
    }
    return state;
}

}  // namespace trx
