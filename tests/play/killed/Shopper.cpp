/*
 * Values a player's whole account and spends from it at random through the game's own windows.
 * worth() counts money and goods together at their prices, so a purchase leaves the sum as it was
 * and half a purchase shows up as a difference. buySomething() and drive() both close open windows
 * before they begin, and the choices come from _random, so a seed repeats them. The game must have
 * booted before any of this is used.
 */
#include "play/killed/Shopper.hpp"

#include "game/gameData/Currency.hpp"
#include "game/gameData/DriverData.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameData/VehicleData.hpp"
#include "game/gameSetup/drivers/Driver.hpp"
#include "game/gameSetup/drivers/DriverBonuses.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/gameSetup/vehicles/VehiclePresets.hpp"
#include "game/gameSetup/vehicles/VehicleProperties.hpp"
#include "game/gameSetup/vehicles/VehicleStats.hpp"
#include "game/level/LevelEvents.hpp"
#include "game/window/BuyBonusWindow.hpp"
#include "game/window/BuyDriverWindow.hpp"
#include "game/window/BuyLevelWindow.hpp"
#include "game/window/BuyUpgradeWindow.hpp"
#include "game/window/BuyVehicleWindow.hpp"
#include "kelve/screen/Screen.hpp"
#include "kelve/screen/ScreenNavID.hpp"

namespace trx {

namespace {

constexpr Point windowAnchor{400, 400};

int bonusesHeld(const Driver& driver) {
    return static_cast<int>(DriverData::getCachedDriverData(driver.ID).getAllBonuses(false).size());
}

/// At level 1: bonuses are bought only for those who never drive.
int bonusPrice(int slot) {
    // The price rises with the bonuses already held: slot 0 costs 12 gems, slot 1 costs 22.
    return 2 + 10 * (slot + 1);
}

}  // namespace

Shopper::Worth Shopper::worth() {
    Worth worth{Currency::getInstance().coins(), Currency::getInstance().diamonds()};
    // A track that was open from the start counts as well. It adds the same amount each time,
    // which cancels out when two worths are compared.
    for (const LevelSettings* track : LevelPresets::getLevelsInArray()) {
        if (!track->locked()) worth.coins += track->coinPrice;
    }
    for (const VehicleProperties* vehicle : VehiclePresets::getVehiclesInArray()) {
        if (!vehicle->locked()) worth.coins += vehicle->coinPrice;
        for (int kind = 1; kind <= UpgradeConstants::kindCount; ++kind) {
            // Counts down through the levels that were paid for: with 3 upgrades the body sees 2,
            // 1 and 0, and adds the price of each step.
            for (int level = VehicleData::getCachedVehicleData(vehicle->vehicleID).upgrades(kind); level-- > 0;) {
                worth.coins += UpgradeConstants::getUpgradePrice(kind, level, vehicle->vehicleID);
            }
        }
    }
    for (const std::string& id : DriverPresets::list()) {
        const Driver& driver = *DriverPresets::getDriver(id);
        if (!driver.locked()) {
            worth.coins += driver.coinPrice;
            worth.gems += driver.gemsPrice;
        }
        // Default bonuses were not bought, so counting starts behind them. With 1 default and 3
        // held, slots 1 and 2 add 22 + 32 = 54 gems.
        for (int slot = static_cast<int>(driver.defaultBonuses().size()); slot < bonusesHeld(driver); ++slot) {
            worth.gems += bonusPrice(slot);
        }
    }
    return worth;
}

// Picks one thing at random and returns the window that sells it, or null if that thing is not for
// sale now, for example a track already open or an upgrade at its top level. The caller just tries
// again.
Ref<ExternalWindow> Shopper::anyOffer() {
    const LevelSettings& track = *anyOf(LevelPresets::getLevelsInArray());
    const VehicleProperties& vehicle = *anyOf(VehiclePresets::getVehiclesInArray());
    const Driver& driver = *DriverPresets::getDriver(anyOf(DriverPresets::list()));
    const int kind = 1 + static_cast<int>(_random() % UpgradeConstants::kindCount);

    switch (_random() % 3) {
        case 0:
            if (!track.locked()) return nullptr;
            return make<BuyLevelWindow>(track.ID, windowAnchor);
        case 1:
            if (driver.locked()) return make<BuyDriverWindow>(driver.ID);
            // The default driver gets no bonuses because drive() uses him, and bonusPrice() holds
            // only for drivers who stay at level 1.
            if (driver.ID == DriverPresets::DEFAULT() || bonusesHeld(driver) == driver.maxBonuses) return nullptr;
            return make<BuyBonusWindow>(anyOf(DriverBonuses::getBonusIDsForPurchase()), driver.ID);
        default:
            if (vehicle.locked()) return make<BuyVehicleWindow>(vehicle.vehicleID, windowAnchor);
            // The upgrade window is given a kind but no vehicle, so the vehicle has to be made the
            // current one first.
            PlayerData::current().setCurrentVehicleID(vehicle.vehicleID);
            const int levels = VehicleStats::getCachedVehicleStats(vehicle.vehicleID).maxUpgrades(kind);
            if (PlayerData::current().currentVehicleData().upgrades(kind) == levels) return nullptr;
            return make<BuyUpgradeWindow>(kind);
    }
}

void Shopper::buySomething() {
    closeWindows();
    Ref<ExternalWindow> offer;
    while (!offer) offer = anyOffer();
    _game.screen()->openExternalWindow(offer);
    _game.untilWindow(_game.windowName());
    _game.press("buy");
    closeWindows();
}

void Shopper::closeWindows() {
    // Asks again at each poll, since closing takes time and another window may follow. A window
    // that is animating or already closing is left alone until it is done.
    _game.waitUntil("the windows to close", [this] {
        ExternalWindow* window = _game.window();
        if (window && !window->animating() && !window->closing()) window->requestClose();
        return !window;
    });
}

void Shopper::drive() {
    closeWindows();
    PlayerData::current().setCurrentDriverID(DriverPresets::DEFAULT());
    _game.startRun();
    _game.keyDown(Key::Right);
    _game.wait(240);
    _game.keyUp(Key::Right);
    // Ends the run by event after a fixed 240 frames, however the drive went. The wait for the
    // screen below makes sure that the next errand does not start in the middle of the change.
    _game.event(LevelEvents::GAME_OVER_WINDOW);
    _game.press("playBtn");
    _game.untilScreen("scr_sps");
}

}  // namespace trx
