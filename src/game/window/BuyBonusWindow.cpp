/*
 * Asks whether to buy a bonus for a gem price and, on release of the buy button, runs the
 * purchase. Success sends the bought event and then closes the window.
 */
#include "game/window/BuyBonusWindow.hpp"

#include "game/gameData/DriverData.hpp"
#include "game/gameSetup/drivers/Driver.hpp"
#include "game/gameSetup/drivers/DriverBonuses.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/window/Purchase.hpp"
#include "kelve/utils/analytics/TrackerEvents.hpp"

namespace trx {

namespace {

constexpr int textWidth = 300;
constexpr int questionTop = 30;
constexpr int buttonGap = 10;

}  // namespace

// _price is computed from the members, since the parameters have been moved from by then. This
// relies on both ids being declared before it.
BuyBonusWindow::BuyBonusWindow(std::string bonusID, std::string driverID, Value params)
    : BuyQuestionWindow(std::move(params)),
      _bonusID(std::move(bonusID)),
      _driverID(std::move(driverID)),
      _price(DriverBonuses::getBonusPrice(_bonusID, _driverID)) {}

void BuyBonusWindow::initialize() {
    ask(DriverBonuses::getBonusTitle(_bonusID), Price::gems(_price), textWidth, questionTop, buttonGap,
        {this, &BuyBonusWindow::buyVehicle});
}

void BuyBonusWindow::buyVehicle() {
    const Driver& driver = *DriverPresets::getDriver(_driverID);
    DriverData& record = DriverData::getCachedDriverData(_driverID);
    // The count of bonuses held is the next zero-based slot. With maxBonuses 3, a driver holding 2
    // gets slot 2, and one holding 3 is full, which the purchase treats as already owned.
    const int slot = static_cast<int>(record.getAllBonuses(false).size());
    const Purchase purchase{
        .price = Price::gems(_price),
        .owned = slot >= driver.maxBonuses,
        .deliver = [&] { record.setPurchaseBonus(slot, _bonusID); },
        .receipt = {TrackerEvents::BONUS_BOUGHT, _bonusID, driver.analyticsName},
    };
    if (!attempt(purchase, "BuyBonusWindow")) return;
    processGameEvent(BONUS_BOUGHT_EVENT);
    requestClose();
}

}  // namespace trx
