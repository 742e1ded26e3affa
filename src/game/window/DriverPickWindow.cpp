/*
 * Builds the roster beside the details column and keeps the two in step. A tap runs through
 * onDriverClicked, which may change the player's current driver, into updateGraphics, which sets
 * _displayed for the rest of the code. Buying and sharing then work on _displayed, so initialize
 * fills it before the window is first used. Events arrive in doGameAction, which opens the
 * matching window over this one, and onExternalWindowWillClose brings roster and details up to
 * date when such a window goes.
 */
#include "game/window/DriverPickWindow.hpp"

#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/driver/DriverInfoButton.hpp"
#include "game/gameData/DriverData.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameSetup/drivers/Driver.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/gameSetup/experience/DriverExperienceFunction.hpp"
#include "game/mobile/facebook/social/SocialOpenGraphWindow.hpp"
#include "game/mobile/facebook/social/SocialUnlockWindow.hpp"
#include "game/window/BuyDriverWindow.hpp"
#include "game/window/DriverBonusInfoWindow.hpp"
#include "game/window/DriverBonusPurchaseWindow.hpp"
#include "game/window/Purchase.hpp"
#include "kelve/Game.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/utils/FrameDelayedTween.hpp"
#include "kelve/utils/GridAlign.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/ui/Scroller.hpp"

namespace trx {

namespace {

constexpr int rosterMargin = 15;
constexpr int rosterColumns = 4;
constexpr int rosterSpacing = 5;
constexpr int detailsGap = 20;
constexpr int detailsTop = 25;
constexpr int margin = 30;

constexpr double outSeconds = 0.4;
constexpr double outDrop = 50;

}  // namespace

DriverPickWindow::DriverPickWindow(Value params) : ABasicExternalWindow(std::move(params)) {
    // CUSTOM goes with this class's own animateIn and animateOut.
    animationIn = animationOut = ExternalWindowAnimations::CUSTOM;
    setCloseOnBackKeyPress(true);
}

const std::string& DriverPickWindow::currentlyDisplayedDriverID() const {
    return _displayed->ID;
}

void DriverPickWindow::initialize() {
    const auto roster = addRoster();

    _details = graphics->addChild(make<DriverDetails>());
    _details->setPosition(roster->bounds().right() + detailsGap, detailsTop);
    _details->purchaseButton().setReleaseCallback({this, &DriverPickWindow::buyDriver});
    _details->bonuses().onBonusBuyClicked_Sig.add(this, &DriverPickWindow::onBonusBuyClicked);
    // Shows the current driver before the extent is read below, so the window is sized round a
    // filled column. It is sized only here: showing another driver later does not resize it.
    updateGraphics(PlayerData::current().currentDriverID());

    const Point extent = _details->position() + _details->extent();
    const int height = toInt32(extent.y) + margin;
    updateBackground(toInt32(extent.x) + margin, height);
    // addRoster gave the scroller the full height of its grid; here it is fitted to the window.
    // With details ending at 400, the window is 430 high and the roster 400, with 15 points free
    // above and below.
    roster->setSize(roster->size().x, height - 2 * rosterMargin);
    ABasicExternalWindow::initialize();
    centerGraphics();
}

Ref<ui::Scroller> DriverPickWindow::addRoster() {
    const auto scroller = graphics->addChild(make<ui::Scroller>());
    for (const std::string& id : DriverPresets::list()) {
        const auto button = scroller->viewPort().addChild(make<DriverInfoButton>(&DriverData::getCachedDriverData(id)));
        // updateGraphics compares this name with the current driver's ID to find the button to
        // mark.
        button->name = id;
        button->setTouchEnabled(true);
        // The ID is captured by copy, so the listener does not depend on the list that the loop
        // walks.
        button->onTouch_Sig.add(this, [this, id] { onDriverClicked(id); });
        _roster.push_back(button);
    }
    const Point grid =
        GridAlign::left2Right(_roster, rosterColumns, rosterSpacing, rosterSpacing, rosterSpacing, rosterSpacing);
    // Position and size must both be set before returning, as initialize places the details by the
    // scroller's right edge.
    scroller->setPosition(rosterMargin, rosterMargin);
    scroller->setSize(grid.x + 2 * rosterSpacing, grid.y);
    return scroller;
}

// The ID must be one that DriverPresets knows, as the driver is used without a check. The current
// driver is written first, so that updateGraphics already marks the new one.
void DriverPickWindow::onDriverClicked(const std::string& driverID) {
    if (!DriverPresets::getDriver(driverID)->locked()) PlayerData::current().setCurrentDriverID(driverID);
    updateGraphics(driverID);
}

void DriverPickWindow::updateGraphics(const std::string& driverID) {
    _displayed = DriverPresets::getDriver(driverID);
    _details->show(*_displayed);
    const std::string current = PlayerData::current().currentDriverID();
    // The mark follows the player's current driver, not the one on show: while a locked driver is
    // displayed, the previous choice stays marked.
    for (DriverInfoButton* button : _roster) button->_selected(button->name == current);
}

// Gives true for the events handled here and leaves the others to the base class.
bool DriverPickWindow::doGameAction(std::string_view gameEvent, const Value& params) {
    if (gameEvent == SocialOpenGraphWindow::OPEN_GRAPH_SHARE_WINDOW) {
        shareStory();
    } else if (gameEvent == BuyDriverWindow::BUY_DRIVER_WINDOW) {
        openExternalWindow(make<BuyDriverWindow>(_displayed->ID));
    } else if (gameEvent == BuyDriverWindow::DRIVER_BOUGHT_EVENT) {
        celebrate(params["ID"].text());
    } else if (gameEvent == DriverBonusInfoWindow::SHOW_DRIVER_BONUS_WINDOW) {
        openExternalWindow(make<DriverBonusInfoWindow>(params["bonusID"].text()));
    } else {
        return ABasicExternalWindow::doGameAction(gameEvent, params);
    }
    return true;
}

void DriverPickWindow::buyDriver() {
    // A window on its way out sells nothing, as closing() is tested before the attempt. A false
    // attempt, for an owned driver or too small a balance, raises no event.
    if (closing() || !Purchase::of(*_displayed).attempt(*this, "PickDriverWindow")) return;
    // The item is delivered and charged for by now. The ID travels under the key that doGameAction
    // reads for celebrate.
    processGameEvent(BuyDriverWindow::DRIVER_BOUGHT_EVENT, true, Value::map({{"ID", _displayed->ID}}));
}

void DriverPickWindow::onBonusBuyClicked(int index, const std::string& driverID) {
    openExternalWindow(make<DriverBonusPurchaseWindow>(index, driverID));
}

void DriverPickWindow::shareStory() {
    if (openedExtWindow()) return;  // a second finger, while the first one's story is under way
    // The level is worked out from the experience in the driver's record. At level 1 the story
    // tells of the purchase; at level 3 it tells of the level, and the title becomes the name
    // followed by "(3)".
    const int level = DriverExperienceFunction::_getLevel(DriverData::getCachedDriverData(_displayed->ID).xp()).level();
    std::string title = _displayed->name;
    std::string text = Game::text("FB_PURCHASE_D_D");
    if (level > 1) {
        text = Game::text("FB_LEVELED_D_D", {_displayed->name, std::to_string(level)});
        title += " (" + std::to_string(level) + ")";
    }
    openExternalWindow(make<SocialOpenGraphWindow>(SocialOpenGraphWindow::DRIVER, _displayed->ID, title, text));
}

void DriverPickWindow::celebrate(const std::string& driverID) {
    const Driver* driver = DriverPresets::getDriver(driverID);
    // The ID comes from an event's parameters, so an unknown one is met by opening nothing.
    if (!driver) return;
    openExternalWindow(make<SocialUnlockWindow>(imageOf(driver->headTextureName), SocialUnlockWindow::DRIVER, driverID,
                                                Game::text("DRIVER"), driver->name, Game::text("FB_PURCHASE_D_D")));
}

void DriverPickWindow::onExternalWindowWillClose() {
    // Any of them may have changed a balance or a lock, and with it who is affordable.
    for (DriverInfoButton* button : _roster) button->refreshGraphics();

    // openedExtWindow() is still the closing window here, and its type tells what may have
    // changed.
    if (dynamic_cast<DriverBonusPurchaseWindow*>(openedExtWindow())) {
        _details->bonuses().updateDriver(_displayed->ID);
    } else if (dynamic_cast<UnlockWindow*>(openedExtWindow())) {
        // A driver just bought is unlocked by now, so the path of a tap makes it the current one.
        onDriverClicked(_displayed->ID);
    }
    ABasicExternalWindow::onExternalWindowWillClose();
}

void DriverPickWindow::animateOut() {
    // Started by the tween of the graphics, so that both fades run side by side for the same 0.4
    // seconds.
    const auto fadeBarrierOut = [this] { frameDelayedTween(barrier, outSeconds).ease(easeIn).to(Prop::Alpha, 0); };
    frameDelayedTween(graphics, outSeconds)
        .ease(easeIn)
        .to(Prop::Y, graphics->y() + outDrop)
        .to(Prop::Alpha, 0)
        .onStart({this, fadeBarrierOut})
        .onComplete({this, &DriverPickWindow::onAnimationOutEnded});
}

}  // namespace trx
