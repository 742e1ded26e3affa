/*
 * Leads the player from installing a partner's app to claiming its reward, one press at a time.
 * The status is worked out afresh from the installed packages and the saved claim, while _shown
 * remembers the caption on display, and act() needs both.
 */
#include "game/mobile/shop/buttons/RewardedInstallButton.hpp"

#include "game/display/EmptyImage.hpp"
#include "game/display/advancedFont/GFont.hpp"
#include "game/gameData/Currency.hpp"
#include "game/gameData/UserData.hpp"
#include "kelve/Game.hpp"
#include "kelve/mobile/PackageManagerUtils.hpp"
#include "kelve/utils/analytics/Tracker.hpp"
#include "kelve/utils/analytics/TrackerEvents.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Event.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace trx {

void RewardedInstallButton::construct() {
    ShopButton::construct();
    _pricePlate->dispose();
    // A TEXT_SCALE of 1.33 gives 26.6, cut to 26.
    _price->_setFontSize(std::trunc(20 * GFont::settings().TEXT_SCALE));  // points, as the styles' sizes
    _price->setY(100);
    onReleased_Sig.add(this, &RewardedInstallButton::act);
}

void RewardedInstallButton::setupRewardedInstall(PartnerApp app) {
    // Stored first, since the lines below and currentStatus() read _app.
    _app = std::move(app);
    UserData::current().miscData().addProperty(_app.saveId, 0);
    setUpReleaseEventDispatch(Event::TRIGGERED, _app.promoId);
    _setCurrencyType(_app.currency);
    _setCurrency(std::to_string(_app.reward));
    _setIcon(_app.thumbnail);
    _setDescription(_app.title);
    show(currentStatus());
}

void RewardedInstallButton::_setIcon(std::string_view textureID) {
    ShopButton::_setIcon(textureID);
    _picture->setPosition(half(_tile->width() - _picture->width()), _tile->height() * 0.2);
}

RewardedInstallButton::Status RewardedInstallButton::currentStatus() const {
    // An app removed after its claim counts as Install again, but the claim stays saved, so
    // installing it once more leads to Claimed and not to a second reward.
    if (std::ranges::count(PackageManagerUtils::getInstance().packageIds(), _app.packageId) == 0)
        return Status::Install;
    return UserData::current().miscData().integer(_app.saveId) == 0 ? Status::Claim : Status::Claimed;
}

void RewardedInstallButton::show(Status status) {
    // The status's number is the index, so the texts must stay in the order of Status.
    static constexpr std::array keys{"INSTALL", "CHECK_STATE", "CLAIM", "CLAIMED"};
    _shown = status;
    _setBonus(Game::text(keys.at(static_cast<std::size_t>(status))));
}

void RewardedInstallButton::act() {
    const Status status = currentStatus();
    // After an install the next press just looks again: it shows INSTALL if the app still isn't
    // there, otherwise CLAIM or CLAIMED.
    if (_shown == Status::CheckState) return show(status);
    if (status == Status::Install) PackageManagerUtils::getInstance().install(_app.packageId);
    if (status == Status::Claim) claim();
    show(status == Status::Install ? Status::CheckState : Status::Claimed);
}

void RewardedInstallButton::claim() {
    DataStorage& claims = UserData::current().miscData();
    // Saved before the reward is paid, so a break in between can't lead to a second payment.
    claims.set(_app.saveId, 1);
    claims.flushData();
    if (_app.currency == COIN) Currency::getInstance().earn(Currency::COINS, _app.reward);
    if (_app.currency == GEMS) Currency::getInstance().earn(Currency::DIAMONDS, _app.reward);
    Tracker::trackEvent(TrackerEvents::SHOP_CLAIM_PROMO, _app.packageId, std::to_string(_app.reward) + _app.currency);
}

}  // namespace trx
