/*
 * Draws a driver's button and keeps it in step with one DriverData through two signals. A loaded
 * driver is redrawn in full and its experience appears at once, whereas a data change only starts
 * a count towards the new total. The lock and the player's balances are read just during a full
 * redraw, so a change in either needs refreshGraphics(). The pulses advance in render().
 */
#include "game/display/ui/driver/DriverInfoButton.hpp"

#include "game/display/EmptyImage.hpp"
#include "game/display/Placement.hpp"
#include "game/display/advancedFont/GFont.hpp"
#include "game/display/numbers/ShortenedNumberDisplay.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/display/ui/progress/ProgressBar.hpp"
#include "game/gameData/Currency.hpp"
#include "game/gameData/DriverData.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/gameSetup/experience/DriverExperienceFunction.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Renderer.hpp"

namespace trx {

namespace {

struct Shading {
    Color background;
    Color head;
};
constexpr Shading unlockedShading{0xFFFFFF, 0xFFFFFF};
constexpr Shading affordableShading{0xCCCCCC, 0xC8C8C8};
constexpr Shading lockedShading{0x888888, 0x646464};

constexpr int hintPulseFrames = 30;
constexpr int alertPulseFrames = 20;

// Both prices must be covered: with 600 coins and 2 diamonds, a driver at 500 coins and 3 gems is
// out of reach.
bool canAfford(const Driver& driver) {
    const Currency& currency = Currency::getInstance();
    return currency.coins() >= driver.coinPrice && currency.diamonds() >= driver.gemsPrice;
}

// Starts hidden; the caller places it by its pivot and shows it when needed.
Ref<Image> exclamationMark() {
    auto mark = imageOf("btn_ico_hint");
    mark->alignPivot();
    mark->setVisible(false);
    return mark;
}

}  // namespace

// The counter takes references to the number and the bar, so both must be declared before it in
// the class: members are initialised in the order of declaration.
DriverInfoButton::DriverInfoButton(DriverData* driverData)
    : _driverData(driverData),
      _bar(make<ProgressBar>("progress_xp")),
      _levelNumber(GFont::_getNumberDisplayStyleLevelNum(2, NumberRow::CENTER)),
      _experience(*_levelNumber, *_bar) {}

void DriverInfoButton::construct() {
    ClickableSprite::construct();
    _background = addChild(imageOf(ButtonFactory::SMALL));
    const Point size{_background->width(), _background->height()};

    addChild(_bar)->setY(size.y + 1);
    shrinkToWidth(*_bar, size.x);
    _head = addChild(make<EmptyImage>());
    _head->setVisible(false);

    // In the bottom left corner.
    const Point numberSize = _levelNumber->maxSize();
    // The row is centred on its x, hence half its greatest width plus a margin of 1: a width of 41
    // gives 20 + 1 = 21.
    addChild(_levelNumber)->setPosition((toInt32(numberSize.x) >> 1) + 1, size.y - numberSize.y - 1);

    _hint = addChild(exclamationMark());
    _hint->setScale(_hintSwell.defaultScale);
    // Comes after the scaling, because the offsets use the mark's scaled size. On a background 100
    // wide, a mark 20 wide gets x = 85 and ends 5 short of the right edge.
    _hint->setPosition(size - Point{_hint->width() / 2 + 5, _hint->height() / 2 + 5});
    _hintSwell._addNode(_hint);

    // Has to come last, since the redraw writes to the parts made above. The constructor only
    // stored the record; this call subscribes to it.
    setDriverData(_driverData);
}

void DriverInfoButton::setDriverData(DriverData* driverData) {
    // Unsubscribing first keeps a former record from redrawing this button, and leaves a single
    // subscription when the same record is set again.
    if (_driverData) {
        _driverData->onDataChanged_Sig.remove(this);
        _driverData->onDriverLoaded_Sig.remove(this);
    }
    _driverData = driverData;
    if (!driverData) return;
    driverData->onDataChanged_Sig.add(this, &DriverInfoButton::onDriverDataChange);
    driverData->onDriverLoaded_Sig.add(this, &DriverInfoButton::refreshGraphics);
    refreshGraphics();
}

void DriverInfoButton::refreshGraphics() {
    if (_driverData) onDriverLoaded(*_driverData);
}

void DriverInfoButton::onDriverLoaded(DriverData& driverData) {
    const Driver* driver = DriverPresets::getDriver(driverData.currentLoadedDriverID());
    // An id without a preset leaves the button as it was last drawn.
    if (!driver) return;
    headTextureName(driver->headTextureName);

    // The price counts only while the driver is locked, so an owned driver gets neither the light
    // shading nor the hint, however rich the player is.
    const bool affordable = driver->locked() && canAfford(*driver);
    const Shading shading = !driver->locked() ? unlockedShading : affordable ? affordableShading : lockedShading;
    _background->setColor(shading.background);
    _head->setColor(shading.head);
    _levelNumber->setVisible(!driver->locked());
    _hint->setVisible(affordable);
    if (affordable) {
        _hintSwell._scale(SineComponent::endless, hintPulseFrames);
    } else {
        _hintSwell._stop(true);
    }
    // Ends any running count, which may still belong to the driver shown before.
    updateXPValue(driverData.xp());
}

void DriverInfoButton::headTextureName(std::string_view textureName) {
    Texture* texture = AAssets::getTexture(textureName);
    _head->setTexture(texture);
    _head->setVisible(texture != nullptr);
    // Fitted again for each texture, as portraits may differ in width.
    shrinkToWidth(*_head, _background->width());
}

// A second, and one more for every level crossed.
void DriverInfoButton::onDriverDataChange(DriverData& driverData) {
    const int level = DriverExperienceFunction::_getLevel(driverData.xp()).level();
    // The level on show is the starting point, even in the middle of a count: from level 3 to
    // level 5 takes 2 + 1 = 3 seconds. The absolute value covers a fall in experience.
    animateToXP(driverData.xp(), std::abs(level - _experience.shownLevel()) + 1);
}

void DriverInfoButton::_selected(bool selected) {
    if (!selected) {
        // Clearing the reference lets the next selection build a new tick, while selecting twice
        // keeps the one already there.
        _tick.disposeAndReset();
    } else if (!_tick) {
        _tick = addChild(imageOf("btn_ico_okay"));
        _tick->setPosition(36, 36);
        _tick->setScale(0.8);
    }
}

void DriverInfoButton::_activeAlert(bool active) {
    // Built at the first call and then reused, so each component gets its node just once.
    if (!_alert) {
        _alert = addChild(exclamationMark());
        _alert->setPosition(_background->width() + 14, _background->height() / 2);
        _alertGlow._addNode(_alert);
        _alertSwell._addNode(_alert);
    }
    _alert->setVisible(active);
    if (active) {
        _alertGlow._showHighlight(SineComponent::endless, alertPulseFrames);
        _alertSwell._scale(SineComponent::endless, alertPulseFrames);
    } else {
        _alertGlow._stop(true);
        _alertSwell._stop(true);
    }
}

void DriverInfoButton::render(Renderer& renderer) {
    // Effects step only on renders that count as a frame; an additional render draws them as they
    // stand.
    if (renderer.countsFrame()) {
        _alertGlow._update();
        _alertSwell._update();
        _hintSwell._update();
    }
    ClickableSprite::render(renderer);
}

}  // namespace trx
