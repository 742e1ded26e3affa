/*
 * Runs the buying flow: it checks ownership and balance, delivers, charges and reports to
 * analytics. A Purchase carries its price, state and delivery as data, so attempt needs no
 * knowledge of what is sold.
 */
#include "game/window/Purchase.hpp"

#include "game/gameData/Currency.hpp"
#include "game/gameSetup/drivers/Driver.hpp"
#include "game/mobile/shop/ShopUtils.hpp"
#include "kelve/Game.hpp"
#include "kelve/events/GameEventOwner.hpp"
#include "kelve/utils/analytics/Tracker.hpp"
#include "kelve/utils/analytics/TrackerEvents.hpp"
#include "kelve/window/ExternalWindow.hpp"

namespace trx {

namespace {

// Subtracts without a check, so the caller must have found the price affordable first.
void charge(Price price) {
    Currency& currency = Currency::getInstance();
    if (price.inGems) {
        currency.setDiamonds(currency.diamonds() - price.amount);
    } else {
        currency.setCoins(currency.coins() - price.amount);
    }
}

}  // namespace

Price Price::of(const Driver& driver) {
    // A gem price wins: 5 gems and 1000 coins make a price of 5 gems.
    return driver.gemsPrice != 0 ? gems(driver.gemsPrice) : coins(driver.coinPrice);
}

bool Price::affordable() const {
    const Currency& currency = Currency::getInstance();
    // A balance equal to the price is enough.
    return amount <= (inGems ? currency.diamonds() : currency.coins());
}

std::string Price::currencyName() const {
    return Game::text(inGems ? "GEMS" : "COINS");
}

// Price and ownership are read now, while delivery keeps a reference, so the driver must outlive
// the Purchase.
Purchase Purchase::of(Driver& driver) {
    const Price price = Price::of(driver);
    return {
        .price = price,
        .owned = !driver.locked(),
        .deliver = [&driver] { driver.setLocked(false); },
        .receipt = {TrackerEvents::DRIVER_BOUGHT, driver.analyticsName, std::to_string(price.amount)},
    };
}

bool Purchase::attempt(GameEventOwner& seller, const std::string& source) const {
    if (owned) return false;
    if (!price.affordable()) {
        seller.openExternalWindow(price.inGems ? ShopUtils::requestGemsShopWindow(source)
                                               : ShopUtils::requestCoinsShopWindow(source));
        return false;
    }
    deliver();
    charge(price);
    Tracker::trackEvent(receipt.category, receipt.action, receipt.label);
    return true;
}

}  // namespace trx
