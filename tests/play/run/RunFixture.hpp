#pragma once

#include "game/gameData/Currency.hpp"
#include "game/gameData/DriverData.hpp"
#include "game/gameData/LevelData.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameData/UserData.hpp"
#include "game/level/Level.hpp"
#include "game/objects/vehicle/Vehicle.hpp"
#include "game/objects/vehicle/parts/FuelTank.hpp"
#include "support/GameFixture.hpp"

#include <gmock/gmock.h>

namespace trx {

/// The objects in and under `root` that can be seen, parents first.
std::vector<DisplayObject*> shownIn(DisplayObject& root);
/// The texts among them, but for blank ones.
std::vector<std::string> textsIn(DisplayObject& root);

class RunFixture : public GameFixture {
protected:
    using GameFixture::GameFixture;

    /// Boots, chooses a driver and starts the player's nth game. Gives the vehicle time to settle.
    void startGame(int nth, const char* driverID = "dm", int experience = 0);

    Level& run() const { return *game.run(); }
    Vehicle& vehicle() const { return *run().vehicle(); }
    double x() const { return vehicle().objectPosition().x; }
    const LevelStats& stats() const { return run().levelStats(); }
    static int coins() { return Currency::getInstance().coins(); }
    static int gems() { return Currency::getInstance().diamonds(); }
    static DriverData& driver() { return PlayerData::current().currentDriverData(); }
    static LevelData& track() { return PlayerData::current().currentLevelData(); }
    std::vector<std::string> hudTexts() const { return textsIn(run()); }
    std::vector<std::string> windowTexts() const;

    /// Carries the vehicle through the air, slowly enough for the ground to keep up, and sets it down on level ground.
    void carryTo(double goalX);
    /// Drops the vehicle on the driver's head, and returns at the impact.
    void crash();
    void drainTank();
    void giveUp();
};

}  // namespace trx
