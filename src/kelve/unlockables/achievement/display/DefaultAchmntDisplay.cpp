/*
 * Draws a coloured disc for an achievement and fills a hover panel that all markers share. The
 * factory and the panel it made sit together in one singleton, so a new factory takes effect only
 * while no live panel exists. The disc takes its colour in setAchievement, whereas the panel is
 * given the marker's achievement afresh each time prepareRollOver runs.
 */
#include "kelve/unlockables/achievement/display/DefaultAchmntDisplay.hpp"

#include "kelve/unlockables/achievement/Achievement.hpp"
#include "kelve/unlockables/achievement/display/DefaultAchmntRollOver.hpp"
#include "kelve/utils/RenderUtils.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/Image.hpp"

namespace trx {

namespace {

constexpr int markerRadius = 10;
constexpr Color unlockedColor = 0x008000;
constexpr Color lockedColor = 0xFF0000;

struct SharedAchievementRollOver {
    std::function<Ref<Object>()> factory = [] { return make<DefaultAchmntRollOver>(); };
    Ref<Object> instance;
};

}  // namespace

std::function<Ref<Object>()>& DefaultAchmntDisplay::defaultAchRollOverClass() {
    return singleton<SharedAchievementRollOver>().factory;
}

Object* DefaultAchmntDisplay::rollOverSharedInstance() {
    auto& [factory, instance] = singleton<SharedAchievementRollOver>();
    // A disposed panel can still be referenced here, so a non-null reference alone is not enough
    // to reuse it.
    if (!instance || instance->disposed()) instance = factory();
    return instance;
}

void DefaultAchmntDisplay::construct() {
    RollOverSource::construct();
    initialize();
}

void DefaultAchmntDisplay::setAchievement(Ref<Achievement> achievement) {
    _achievement = std::move(achievement);
    // The state is read only here: a marker without an achievement is red, and a later unlock
    // shows once setAchievement runs again.
    const Color color = _achievement && _achievement->unlocked() ? unlockedColor : lockedColor;
    setGraphic(make<Image>(RenderUtils::getCircleTexture(markerRadius, {.fillColor = color})));
}

void DefaultAchmntDisplay::setPopUp(Object* popUp) {
    // A null pointer fails this cast too, so it also ends in the ArgumentError.
    if (!dynamic_cast<IAchievementDisplay*>(popUp)) {
        throw ArgumentError(
            "Error:(DefaultAchmntDisplay.popUp setter) value does not implement IAchievementDisplay interface!");
    }
    auto* panel = dynamic_cast<DisplayObject*>(popUp);
    if (!panel) throw ArgumentError("Error:(DefaultAchmntDisplay.popUp setter) value is not a DisplayObject");
    _popUp = panel;
}

DisplayObject* DefaultAchmntDisplay::prepareRollOver() {
    if (!_achievement) return nullptr;
    // The setter checks what a replaced factory made, so the reference cast below cannot fail.
    setPopUp(rollOverSharedInstance());
    dynamic_cast<IAchievementDisplay&>(*_popUp).setAchievement(_achievement);
    return _popUp;
}

}  // namespace trx
