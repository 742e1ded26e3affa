/*
 * Pays out a finished run, then shows it in two columns whose size follows from the photo.
 * construct() fills in `_payout`, which initialize() and the sharing code read, so the payout has
 * to come first. The photo card is measured and positioned during layout but joins the window only
 * after the opening animation, and finishOpening() runs once the card has arrived. That last step
 * tells the base class that the opening is over and opens the reward window if a level has not
 * been rewarded yet.
 */
#include "game/window/run/GameOverWindow.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/Scale9Aliases.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/display/ui/currency/CurrencyButton.hpp"
#include "game/display/ui/decor/AnimatedPhotoShare.hpp"
#include "game/display/ui/driver/DriverBonusesDisplay.hpp"
#include "game/display/ui/driver/RoundedXPBar.hpp"
#include "game/gameData/Currency.hpp"
#include "game/gameData/DriverData.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameData/UserData.hpp"
#include "game/gameSetup/Constants.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/level/LevelEvents.hpp"
#include "game/level/PlayerVehicle.hpp"
#include "game/mobile/MonetizingUtils.hpp"
#include "game/mobile/Rating.hpp"
#include "game/window/DriverBonusInfoWindow.hpp"
#include "game/window/DriverBonusPurchaseWindow.hpp"
#include "game/window/run/PlayerRewardWindow.hpp"
#include "game/window/run/WindowDressing.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/screen/ScreenNavID.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/NineSliceImage.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Sprite3D.hpp"
#include "platform/display/Stage.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace trx {

namespace {

constexpr int advertsAfterPlays = 5;
constexpr int bonusColumns = 8;
constexpr double photoScale = 0.3;

// Two columns: the results over the driver, and the photo over the buttons.
constexpr double leftWidth = 380;
constexpr double buttonSize = 70;
constexpr double padding = 14;

}  // namespace

GameOverWindow::GameOverWindow(const LevelStats& stats, Ref<RenderTexture> screenshot)
    : _stats(stats), _screenshot(std::move(screenshot)) {}

void GameOverWindow::construct() {
    ExternalWindow::construct();
    setCloseOnBarrierClick(false);
    _share.finished.add(this, &GameOverWindow::onShareFinished);
    // The results add its bonus coins, the driver block shows its experience, and the photo card
    // offers its share reward.
    _payout = payOutRun(_stats);
    if (_stats.newBestDistanceDiff > 0) offerRatingPrompt();
}

void GameOverWindow::initialize() {
    // The photo has the stage's shape, and the window makes room for it.
    Rectangle print;
    // Without a screenshot `print` stays empty, and the minimum sizes below decide the layout.
    if (_screenshot) {
        _photoCard = make<AnimatedPhotoShare>(_screenshot, _payout.shareReward);
        print = _photoCard->extentAt(photoScale);
    }
    // The wider of the framed photo and the two buttons with their gap. A print 200 wide needs 200
    // + 28 = 228 points, while no print leaves the width to the buttons.
    const double rightWidth = std::max(print.width + 2 * padding, 2 * buttonSize + windowGap);
    const double height = std::max(print.height + 2 * padding + windowGap + buttonSize, 360.0);
    const Rectangle content{windowMargin, windowMargin, std::round(leftWidth + windowGap + rightWidth),
                            std::round(height)};

    graphics->addChild(AAssets::getScale9Image(Scale9Aliases::SCREWED))
        ->setSize(content.right() + windowMargin, content.bottom() + windowMargin);
    // Rounded down, with the driver block measured up from the bottom edge, so an odd point ends
    // up in the gap. If 345 points remain for both, each block gets 172 and the gap grows by one.
    const double blockHeight = std::floor((content.height - windowGap) / 2);
    addResults({content.x, content.y, leftWidth, blockHeight});
    addDriver({content.x, content.bottom() - blockHeight, leftWidth, blockHeight});

    const double rightX = content.x + leftWidth + windowGap;
    const Rectangle photoArea{rightX, content.y, content.right() - rightX, content.height - windowGap - buttonSize};
    if (_photoCard) {
        addInset(*graphics, photoArea);
        // `print` is in the card's own coordinates, whose origin need not be its middle. An extent
        // from -10 to 90 has its centre at 40, so the card goes 40 points left of the area's
        // centre.
        const Point position = photoArea.center() - print.center();
        _photoCard->setPosition(std::round(position.x), std::round(position.y));
    }
    addButtons({photoArea.center().x, content.bottom()});

    ExternalWindow::initialize();
    centerGraphics();
}

void GameOverWindow::addResults(const Rectangle& area) {
    addInset(*graphics, area);
    const double valueX = area.x + 128;
    const double room = area.right() - padding - valueX;
    // `share` is the row's height in the block as a fraction: 0.54 of a block 200 high is 108
    // points down. The value must already hold its text, because it is shrunk to the room right of
    // the label before it is anchored.
    const auto addRow = [&](std::string_view label, double share, Sprite& value) {
        const double y = area.y + area.height * share;
        addLabel(*graphics, label, 22, GFont::COLOR_WHITE, anchor::left, {area.x + padding, y});
        shrinkToWidth(*graphics->addChild(&value), room);
        place(value, anchor::left, {valueX, y});
    };
    // Makes a coin with an empty label beside it and hands the label back through `amount`, so
    // that a setter can fill it in before addRow() measures the line.
    const auto coinLine = [](Ref<MTextField>& amount) {
        auto line = make<Sprite>();
        const auto icon = line->addChild(imageOf("ico_coin_gold"));
        amount = addLabel(*line, "", 28, GFont::COLOR_YELLOW, anchor::left, {icon->width() + 3, icon->height() / 2});
        return line;
    };

    const auto distance = make<Sprite>();
    _distance = addLabel(*distance, "", 40, GFont::COLOR_WHITE, anchor::left, {});
    _gain = addLabel(*distance, "", 22, GFont::COLOR_GREEN, anchor::left, {0, 6});
    // Empty when the run set no new best, which leaves the green label blank.
    const std::string gain =
        _stats.newBestDistanceDiff > 0 ? fmt::format("+{} m", LevelStats::wholeMeters(_stats.newBestDistanceDiff)) : "";
    _setDistance(fmt::format("{} m", LevelStats::wholeMeters(_stats.distanceTraveled())), gain);
    addRow("Distance", 0.22, *distance);

    const auto coins = coinLine(_coins);
    _setCoins(std::to_string(_stats.currencyCoinsCollected));
    addRow("Coins", 0.54, *coins);
    const auto bonus = coinLine(_bonus);
    // The bonus coins picked up on the way plus those the payout added: 30 and 20 show as 50.
    _setBonus(std::to_string(_stats.currencyBonusCollected + _payout.bonusCoins));
    addRow("Bonus", 0.8, *bonus);
}

void GameOverWindow::addDriver(const Rectangle& area) {
    const PlayerData& player = PlayerData::current();
    addInset(*graphics, area);

    // Placed first, since the figure, the name and the experience bar share the space that is left
    // above this row.
    _bonuses = graphics->addChild(make<DriverBonusesDisplay>());
    _bonuses->setPosition(area.x + padding - 1, area.bottom() - 50);
    _bonuses->onBonusBuyClicked_Sig.add(this, [this](int slot, const std::string& driverID) {
        openExternalWindow(make<DriverBonusPurchaseWindow>(slot, driverID));
    });
    _bonusStrength = addLabel(*graphics, "", 24, GFont::COLOR_GREEN, anchor::left, {});
    // The text is set before showBonuses() puts the label at the end of the row.
    _setPlayerPercentBonus(fmt::format("+{}%", currentDriverLevel()));
    showBonuses();

    const Rectangle above{area.x, area.y, area.width, _bonuses->y() - area.y};
    const double textX = area.x + 128;
    addDriverFigure(*graphics, player.currentDriverID(), {area.x + 62, above.center().y + 54}, 0.95);

    _driverName = addLabel(*graphics, "", 28, GFont::COLOR_WHITE, anchor::left, {textX, above.center().y - 26});
    // _setDriverName() shrinks the name to this room, so it has to be known before the call below.
    _driverNameRoom = area.right() - padding - textX;
    _setDriverName(DriverPresets::getDriverName(player.currentDriverID()));

    _experience = graphics->addChild(make<RoundedXPBar>(1.2));
    _experience->setPosition(textX, std::round(above.center().y - 2));
    const Point badge{44, 44};
    // Centred on the part of the bar right of the badge. A bar 244 wide puts the text at (44 +
    // 244) / 2 = 144.
    addLabel(*_experience, fmt::format("+{} xp", _payout.experience), 16, GFont::COLOR_WHITE, anchor::center,
             {(badge.x + _experience->width()) / 2, badge.y / 2});
    _setProgress(player.currentDriverData().xp());
}

namespace {
/// Keeps the text's left end and its middle where they were.
void retext(MTextField& label, std::string_view text) {
    const Rectangle before = label.bounds();
    label._setText(text);
    place(label, anchor::left, {before.x, before.center().y});
}
}  // namespace

void GameOverWindow::_setDriverName(std::string_view name) {
    // Back to full size first, or a short name would keep the scale that a longer one before it
    // needed.
    _driverName->setScale(1);
    retext(*_driverName, name);
    shrinkToWidth(*_driverName, _driverNameRoom);
}

void GameOverWindow::_setDistance(std::string_view distance, std::string_view gain) {
    retext(*_distance, distance);
    retext(*_gain, gain);
    // The distance may have changed its width, so the gain moves to its new right end and keeps
    // its own height.
    place(*_gain, anchor::left, {_distance->bounds().right() + 4, _gain->bounds().center().y});
}

void GameOverWindow::_setCoins(std::string_view coins) {
    retext(*_coins, coins);
}

void GameOverWindow::_setBonus(std::string_view bonus) {
    retext(*_bonus, bonus);
}

void GameOverWindow::_setPlayerPercentBonus(std::string_view bonus) {
    _bonusStrength->_setText(bonus);
}

void GameOverWindow::_setProgress(int experience) {
    _experience->animateToXP(experience, 0.5);
}

// Runs at layout and again whenever a window opened from here closes. The row's bounds are read
// after the update because its width may have changed, and the percentage follows its right end.
void GameOverWindow::showBonuses() {
    _bonuses->updateDriver(PlayerData::current().currentDriverID(), bonusColumns);
    const Rectangle row = _bonuses->bounds();
    place(*_bonusStrength, anchor::left, {row.right() + 6, row.center().y});
}

void GameOverWindow::addButtons(Point bottomCenter) {
    const bool withRestart = UserData::current().gamesPlayed() >= Constants::RESTART_BUTTON;
    // The play button hangs from the right end of this row and the restart button from the left.
    // With play alone the row is one button wide, so its right end lies 35 points from the centre
    // and the button sits in the middle.
    const double rowWidth = withRestart ? 2 * buttonSize + 2 * windowGap : buttonSize;

    const auto play = graphics->addChild(ButtonFactory::withIcon(ButtonFactory::SMALL, "btn_ico_play"));
    play->name = "playBtn";
    play->setReleaseCallback(
        {this, [this] { processGameEvent(ScreenNavID::CHANGE_SCREEN, true, LevelEvents::toGarage()); }});
    place(*play, anchor::bottomRight, bottomCenter + Point{rowWidth / 2, 0});

    if (!withRestart) return;
    const auto restart =
        graphics->addChild(ButtonFactory::withIcon(ButtonFactory::SMALL, "btn_ico_restart", GameEvent::RESTART_LEVEL));
    place(*restart, anchor::bottomLeft, bottomCenter - Point{rowWidth / 2, 0});
}

void GameOverWindow::onWindowOpened() {
    // Strictly more than the limit: after 5 games no advert is asked for, from the 6th on it is.
    if (UserData::current().gamesPlayed() > advertsAfterPlays)
        MonetizingUtils::getInstance().showInterstitialIfPossible();
    ExternalWindow::onWindowOpened();
}

void GameOverWindow::onAnimationInEnded() {
    // The base class hears of the end of the animation only from finishOpening(), at once without
    // a photo, otherwise when the card has finished its own entrance.
    if (!_photoCard) return finishOpening();
    graphics->addChild(_photoCard)->animateIn({this, &GameOverWindow::finishOpening}, photoScale);
}

void GameOverWindow::finishOpening() {
    ExternalWindow::onAnimationInEnded();
    const int level = currentDriverLevel();
    // A level already rewarded opens nothing. Several levels gained in one run open a single
    // window, for the current level: last rewarded 3 and now 5 opens the one for 5.
    if (level > PlayerData::current().currentDriverData().lastRewardedLevel()) {
        openExternalWindow(make<PlayerRewardWindow>(level));
    }
}

// Handles the photo and the bonus details here and leaves every other action to the base class, as
// well as a request to share when there is no screenshot.
bool GameOverWindow::doGameAction(std::string_view gameEvent, const Value& params) {
    if (gameEvent == AnimatedPhotoShare::SHARE_PHOTO && _screenshot) {
        _share.sharePhoto(std::make_shared<Bitmap>(_screenshot->toBitmap()));
    } else if (gameEvent == DriverBonusInfoWindow::SHOW_DRIVER_BONUS_WINDOW) {
        openExternalWindow(make<DriverBonusInfoWindow>(params["bonusID"].text()));
    } else {
        return ExternalWindow::doGameAction(gameEvent, params);
    }
    return true;
}

void GameOverWindow::onShareFinished(bool posted) {
    if (!posted) return;
    // The reward is set to zero as it is taken, so a second successful share earns nothing.
    if (_payout.shareReward > 0) Currency::getInstance().earn(Currency::COINS, std::exchange(_payout.shareReward, 0));
    // The card exists here, since sharing starts only with a screenshot and the card is made from
    // the same one.
    _photoCard->shareBtn->setVisible(false);
}

/// A bonus may have been bought meanwhile.
void GameOverWindow::onExternalWindowClosed() {
    showBonuses();
}

}  // namespace trx
