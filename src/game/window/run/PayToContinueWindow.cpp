/*
 * Offers to continue a run that has stopped, for gems or for free, while a countdown runs. The
 * price is fixed on construction and the clock starts at the end of the layout. Giving up, running
 * out of time and buying all lead to requestClose(), and onWindowClosed() alone tells the game the
 * outcome, from `_purchased`. Too few gems open the shop instead and leave this window open with
 * its clock stopped.
 */
#include "game/window/run/PayToContinueWindow.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/Scale9Aliases.hpp"
#include "game/display/ui/button/ClassicButton.hpp"
#include "game/display/ui/currency/CurrencyButton.hpp"
#include "game/display/ui/progress/ProgressBar.hpp"
#include "game/gameData/Currency.hpp"
#include "game/gameData/UserData.hpp"
#include "game/gameSetup/Constants.hpp"
#include "game/level/LevelEvents.hpp"
#include "game/mobile/shop/ShopUtils.hpp"
#include "game/window/run/WindowDressing.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/NineSliceImage.hpp"
#include "platform/display/Sprite3D.hpp"

#include <algorithm>

namespace trx {

namespace {

constexpr int unitsPerGem = 30000;
constexpr int countdownSeconds = 7;
constexpr int urgentSeconds = 3;
constexpr int counterAnimationFrames = 12;

// Three columns: giving up, the driver over the countdown, and going on.
constexpr Rectangle panel{0, 0, 510, 324};
constexpr Rectangle picture{windowMargin, 78, panel.width - 2 * windowMargin, 142};
constexpr double giveUpX = windowMargin + 75;
constexpr double middleX = panel.center().x;
// The mirror image of the give-up column about the panel's middle.
constexpr double continueX = panel.width - giveUpX;
constexpr double buttonsY = panel.height - windowMargin - 35;

// Free until the player has used up the free continues, then one gem for each full 30000 units and
// never less than one: 20000 and 59999 both cost 1, and 95000 costs 3.
int priceAt(int distance) {
    const bool free = UserData::current().payToContinueUsed() < Constants::PAID_PAY_TO_CONTINUE;
    return free ? 0 : std::max(1, distance / unitsPerGem);
}

}  // namespace

PayToContinueWindow::PayToContinueWindow(std::string driverID, bool crashed, int distance)
    : _driverID(std::move(driverID)), _crashed(crashed), _price(priceAt(distance)), _secondsLeft(countdownSeconds) {
    setCloseOnBackKeyPress(true);
    setCloseOnBarrierClick(false);
}

void PayToContinueWindow::initialize() {
    graphics->addChild(AAssets::getScale9Image(Scale9Aliases::SCREWED))->setSize(panel.width, panel.height);
    addLabel(*graphics, _crashed ? "CRASHED!" : "fuel is empty", 40, GFont::COLOR_GOLD, anchor::center, {middleX, 44});
    addPicture();
    addButtons();
    addCountdown();
    ExternalWindow::initialize();
    centerGraphics();
}

void PayToContinueWindow::addPicture() {
    addInset(*graphics, picture);
    place(*graphics->addChild(imageOf("ico_tombstone")), anchor::center, {giveUpX, picture.center().y});
    place(*graphics->addChild(imageOf(_crashed ? "ico_medpack" : "ico_gas")), anchor::center,
          {continueX, picture.center().y});
    addDriverFigure(*graphics, _driverID, {middleX, picture.bottom() - windowGap});
}

void PayToContinueWindow::addButtons() {
    const auto giveUp = graphics->addChild(make<ClassicButton>(GFont::COLOR_GRAY));
    giveUp->name = "giveUpBtn";
    giveUp->_setText("GIVE UP");
    giveUp->setReleaseCallback({this, &PayToContinueWindow::requestClose});
    place(*giveUp, anchor::center, {giveUpX, buttonsY});

    const auto goOn = graphics->addChild(makeContinueButton());
    goOn->name = "continueBtn";
    goOn->setReleaseCallback({this, &PayToContinueWindow::buyContinue});
    // Starts where the mirrored give-up button would: if that one ends at 170, this one begins at
    // 510 - 170 = 340.
    goOn->setPosition(panel.width - giveUp->bounds().right(), giveUp->y());
}

Ref<Button> PayToContinueWindow::makeContinueButton() const {
    if (_price > 0) {
        const auto button = make<CurrencyButton>(CurrencyLine::RUBY, true);
        button->_setSecondText("CONTINUE");
        button->_setCurrency(_price);
        return button;
    }
    const auto button = make<ClassicButton>(GFont::COLOR_WHITE);
    button->_setText("CONTINUE");
    return button;
}

/// The time runs from here, not from construction: the window may have had to wait for another.
void PayToContinueWindow::addCountdown() {
    _timeBar = graphics->addChild(make<ProgressBar>("progress_xp"));
    _timeBar->setScale(0.85);
    place(*_timeBar, anchor::center, {middleX, buttonsY + 26});

    _counter = graphics->addChild(GFont::_getFontStyleHugeWhite(48));
    _counter->_disposeWhenSetText = true;
    _counter->setTouchable(false);
    // Needs both the bar and the counter, so it comes after they are made and before the first
    // tick.
    showSecondsLeft();
    enterFrame().add(this, &PayToContinueWindow::animateCounter);
    _timer = Timers::getInstance().every(1000, {this, &PayToContinueWindow::tick});
}

// Seven ticks take the count from 7 to 0. At zero the timer stops and the window closes without a
// purchase, which ends the run.
void PayToContinueWindow::tick() {
    --_secondsLeft;
    showSecondsLeft();
    if (_secondsLeft > 0) return;
    Timers::getInstance().cancel(_timer);
    requestClose();
}

void PayToContinueWindow::showSecondsLeft() {
    _timeBar->setProgress(static_cast<double>(_secondsLeft) / countdownSeconds);
    _counter->_colorValue = _secondsLeft <= urgentSeconds ? GFont::COLOR_RED : GFont::COLOR_WHITE;
    _counter->_setText(std::to_string(_secondsLeft));
    // Restarts the entrance and draws its first step at once, so the new number does not appear at
    // the old one's full size.
    _counterFrame = 0;
    animateCounter();
}

/// Each number fades in as it shrinks into its place.
void PayToContinueWindow::animateCounter() {
    // Reaching the last step ends the movement until showSecondsLeft() resets the count.
    if (_counterFrame == counterAnimationFrames) return;
    // A quarter of a sine wave, quick at first and slow at the end. Step 0 gives 0, so double size
    // and invisible; step 11 gives 11 / 11 and thus 1, full opacity in its final place.
    const double arrived = std::sin(_counterFrame++ / (counterAnimationFrames - 1.0) * pi / 2);
    _counter->setScale(2 - arrived);
    _counter->setAlpha(arrived);
    const Point shift = Point{_counter->width(), _counter->height()} * (0.2 * (1 - arrived));
    place(*_counter, anchor::center, Point{middleX, buttonsY - 11} - shift);
}

void PayToContinueWindow::buyContinue() {
    if (closing()) return;  // a finger that was already down
    // Stopped before the gems are checked, so the time cannot run out while the shop is open.
    Timers::getInstance().cancel(_timer);
    _counter->setVisible(false);

    Currency& currency = Currency::getInstance();
    if (currency.diamonds() < _price) {
        openExternalWindow(ShopUtils::requestGemsShopWindow("PayToContinueWindow"));
        return;
    }
    UserData& user = UserData::current();
    // Free continues count too, which is what brings priceAt() to charge in later runs.
    user.setPayToContinueUsed(user.payToContinueUsed() + 1);
    currency.setDiamonds(currency.diamonds() - _price);
    // Set before closing is requested, because onWindowClosed() reads it to choose between
    // respawning and ending the run.
    _purchased = true;
    requestClose();
}

void PayToContinueWindow::onWindowClosed() {
    if (_purchased) {
        processGameEvent(LevelEvents::RESPAWN_VEHICLE, true, Value::map({{LevelEvents::IS_CRASHED_KEY, _crashed}}));
    } else {
        processGameEvent(LevelEvents::GAME_OVER_WINDOW);
    }
}

}  // namespace trx
