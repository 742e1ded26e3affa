/*
 * Builds the level-up window: a celebration on the left, a table of gem rewards on the right, and
 * one button whose job depends on the driver's record. A press collects the next unpaid level
 * while rewards are pending, and opens a share story otherwise. The driver's last rewarded level
 * steers all this; refresh() reads it again after each payment and redraws the rows and the
 * button. A completed share hides the button and may pay gems of its own.
 */
#include "game/window/run/PlayerRewardWindow.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/Scale9Aliases.hpp"
#include "game/display/ui/currency/CurrencyButton.hpp"
#include "game/display/ui/decor/OfferTitle.hpp"
#include "game/display/ui/decor/SignRotation.hpp"
#include "game/gameData/Currency.hpp"
#include "game/gameData/DriverData.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameSetup/Constants.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/level/PlayerVehicle.hpp"
#include "game/localisation/LocaleConstants.hpp"
#include "game/mobile/facebook/social/SocialOpenGraphWindow.hpp"
#include "game/window/run/WindowDressing.hpp"
#include "kelve/Game.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/NineSliceImage.hpp"
#include "platform/display/Sprite3D.hpp"

#include <fmt/core.h>

namespace trx {

namespace {

// clang-format off
constexpr int gemsByLevel[] = {0, 2, 2, 2, 10, 4, 4, 4, 4, 20,
                               2, 2, 2, 2, 10, 4, 4, 4, 4, 20};
// clang-format on
constexpr int lastLevel = std::size(gemsByLevel);
constexpr int pageTurnLevel = 10;  // the last row of the first page, and the first of the second

constexpr Rectangle panel{0, 0, 600, 430};
// The right-hand column: x is 600 - 22 - 210 = 368, and its bottom at 68 + 340 = 408 leaves the
// same margin of 22 below it.
constexpr Rectangle table{panel.width - windowMargin - 210, 68, 210, 340};
// Middle of the space left of the table, which runs from 22 to 368 - 12 = 356, so 189.
constexpr double celebrationX = (windowMargin + table.x - windowGap) / 2;

// Levels count from 1 and the array from 0: level 5 reads index 4 and gives 10. A level outside
// the table gives 0.
int rewardOf(int level) {
    return level >= 1 && level <= lastLevel ? gemsByLevel[level - 1] : 0;
}

// Asks the player data on each call instead of keeping a reference, so it follows a change of
// driver.
DriverData& driver() {
    return PlayerData::current().currentDriverData();
}

/// One line of the table. A level that is paid shows a tick in place of its gems.
void addRewardRow(Sprite& rows, const Rectangle& area, int level, bool paid) {
    const double y = area.center().y;
    if (level % 2 == 0) addInset(rows, area.inflated(-4, 0), 0.2);
    addLabel(rows, fmt::format("Level {}", level), 19, paid ? GFont::COLOR_GRAY : GFont::COLOR_WHITE, anchor::left,
             {area.x + windowGap, y});
    const auto icon = rows.addChild(imageOf(paid ? "btn_ico_okay" : "ico_ruby"));
    icon->setScale(0.7);
    place(*icon, anchor::right, {area.right() - windowGap, y});
    // The number ends at the icon's x, so the icon must have its scale and place by now.
    if (!paid) addLabel(rows, std::to_string(rewardOf(level)), 21, GFont::COLOR_RED, anchor::right, {icon->x(), y});
}

}  // namespace

void PlayerRewardWindow::initialize() {
    setCloseOnBackKeyPress(true);
    setCloseOnBarrierClick(false);
    setBackground(AAssets::getScale9Image(Scale9Aliases::SCREWED_GOLD));
    updateBackground(toInt32(panel.width), toInt32(panel.height));
    ABasicExternalWindow::initialize();
    centerGraphics();

    addCelebration();
    addTable();
    _collectButton = graphics->addChild(make<CurrencyButton>(CurrencyLine::RUBY, true, 22, "btn_stredni_bg2"));
    _collectButton->name = "collectBtn";
    _collectButton->setPosition(celebrationX - 75, table.bottom() - 70);
    // The choice is made at the press, not here, so one callback collects at first and shares once
    // nothing is pending.
    _collectButton->setReleaseCallback({this, [this] { rewardsPending() ? collect() : shareStory(); }});
    // Fills the rows' sprite and labels the button, so both must exist before this call.
    refresh();
}

void PlayerRewardWindow::addCelebration() {
    const auto rays = graphics->addChild(make<SignRotation>());
    rays->setScale(0.9);
    rays->setPosition(celebrationX, 170);
    rays->setTouchable(false);
    addLabel(*graphics, "Level Up!", 46, GFont::COLOR_GOLD, anchor::center, {celebrationX, 48});
    addDriverFigure(*graphics, PlayerData::current().currentDriverID(), {celebrationX, 226}, 1.25);

    const auto banner = graphics->addChild(make<OfferTitle>(30));
    banner->_setText(fmt::format("Level {}", _playerLevel));
    place(*banner, anchor::center, {celebrationX, 242});

    const auto stats = graphics->addChild(make<Sprite>());
    stats->setPosition(celebrationX, 292);
    // Centred on the sprite's own origin, so that the pulse scales the text about its middle.
    addLabel(*stats, fmt::format("+{}% Driver Stats", _playerLevel), 24, GFont::COLOR_GREEN, anchor::center, {});
    _statsPulse._addNode(stats);
    _statsPulse._scale(SineComponent::endless, 25);
    enterFrame().add(this, [this] { _statsPulse._update(); });
}

void PlayerRewardWindow::addTable() {
    const auto gem = graphics->addChild(imageOf("ico_ruby"));
    place(*gem, anchor::left, {table.x, 44});
    addLabel(*graphics, "Level Rewards", 21, GFont::COLOR_WHITE, anchor::left, {gem->bounds().right(), 44});
    addInset(*graphics, table);
    _rows = graphics->addChild(make<Sprite>());
}

bool PlayerRewardWindow::rewardsPending() const {
    // The cap matters past the table's end: at level 25 with 20 levels paid, nothing is pending.
    return driver().lastRewardedLevel() < std::min(_playerLevel, lastLevel);
}

// Pays one level and moves the mark by one. With level 3 paid and level 5 reached, the first press
// gives 2 gems for level 4, the second 10 for level 5, and the next one shares. The button calls
// it only while a reward is pending, which keeps the level inside the table.
void PlayerRewardWindow::collect() {
    const int level = driver().lastRewardedLevel() + 1;
    driver().setLastRewardedLevel(level);
    Currency::getInstance().earn(Currency::DIAMONDS, rewardOf(level));  // saved with the mark that it is paid
    refresh();
}

void PlayerRewardWindow::shareStory() {
    if (openedExtWindow()) return;  // a second finger, while the first one's story is under way
    const std::string driverID = PlayerData::current().currentDriverID();
    const std::string name = DriverPresets::getDriverName(driverID);
    const int level = currentDriverLevel();
    const std::string title = level > 1 ? fmt::format("{} ({})", name, level) : name;
    const std::string text = level > 1 ? Game::text(LocaleConstants::FB_LEVELED_D_D, {name, std::to_string(level)})
                                       : Game::text(LocaleConstants::FB_PURCHASE_D_D);
    openExternalWindow(make<SocialOpenGraphWindow>(SocialOpenGraphWindow::DRIVER, driverID, title, text));
}

// Reads the outcome while the story is still the opened window. The hidden button doubles as the
// mark that a share has been counted, so a later story cannot pay again. A story closed without
// sharing leaves the button for another try.
void PlayerRewardWindow::onExternalWindowWillClose() {
    const auto* story = dynamic_cast<SocialOpenGraphWindow*>(openedExtWindow());
    if (!story || !story->shareCompleted || !_collectButton->visible()) return;
    _collectButton->setVisible(false);
    if (sharingPays()) Currency::getInstance().earn(Currency::DIAMONDS, SHARE_REWARD);
}

bool PlayerRewardWindow::sharingPays() const {
    return _playerLevel >= Constants::SHARE_REWARD_FROM_PLAYER_LEVEL;
}

// Shows the page with the next unpaid level. Up to 9 paid levels give rows 1 to 10; from 10 on,
// the rows are 10 to 20, with level 10 ticked at the top.
void PlayerRewardWindow::refresh() {
    const int lastPaid = driver().lastRewardedLevel();
    const auto [first, last] =
        lastPaid < pageTurnLevel ? std::pair{1, pageTurnLevel} : std::pair{pageTurnLevel, lastLevel};
    const Rectangle list = table.inflated(0, -5);
    // The first page has ten rows and the second eleven, in the same space.
    const double rowHeight = list.height / (last - first + 1);
    _rows->disposeChildren();
    for (int level = first; level <= last; ++level) {
        addRewardRow(*_rows, {list.x, list.y + (level - first) * rowHeight, list.width, rowHeight}, level,
                     level <= lastPaid);
    }

    const bool pending = rewardsPending();
    _collectButton->_setSecondText(pending ? "collect" : "");
    // Pending implies that lastPaid is below the last level, so lastPaid + 1 is still in the
    // table.
    _collectButton->_setText(fmt::format("+{}", pending ? rewardOf(lastPaid + 1) : SHARE_REWARD));
    if (!pending) _collectButton->_showShareIcon(true, !sharingPays());
}

}  // namespace trx
