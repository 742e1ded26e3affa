/*
 * Keeps the state in _selected and the thumb's place in _thumb, which may lag behind: a tap flips
 * the state and dispatches changed at once, while the thumb slides after it. Setting the state
 * from code moves the thumb without a slide.
 */
#include "platform/ui/ToggleSwitch.hpp"

#include "platform/display/Tween.hpp"
#include "platform/ui/Theme.hpp"

namespace trx::ui {

namespace {
constexpr Point trackSize{30, 16};
constexpr double thumbMargin = 2;
constexpr double slideSeconds = 0.12;
}  // namespace

void ToggleSwitch::construct() {
    Control::construct();
    setUseHandCursor(true);
    _tap.tapped.add(this, &ToggleSwitch::slideOver);
}

void ToggleSwitch::setIsSelected(bool selected) {
    // An unchanged value dispatches nothing, so a listener may set it again without a loop.
    if (std::exchange(_selected, selected) == selected) return;
    // A slide still under way would overwrite the thumb's place.
    removeTweens(this);
    _thumb = selected;
    changed.dispatch();
}

void ToggleSwitch::slideOver() {
    _selected = !_selected;
    removeTweens(this);
    tween(this, slideSeconds).ease(easeOut).to(_thumb, _selected);
    changed.dispatch();
}

Point ToggleSwitch::layOut() {
    return {trackSize.x, Theme::current().controlHeight};
}

void ToggleSwitch::drawBackground(Renderer& renderer) {
    const Theme& theme = Theme::current();
    const Rectangle track{0, (size().y - trackSize.y) / 2, size().x, trackSize.y};
    // In a track of 30 by 16 the thumb travels 14 points, so halfway it is at 7.
    const Rectangle thumb{_thumb * (track.width - track.height), track.y, track.height, track.height};
    (_selected ? theme.switchOn : theme.switchOff).draw(renderer, track);
    theme.switchThumb.draw(renderer, thumb.inflated(-thumbMargin, -thumbMargin));
}

}  // namespace trx::ui
