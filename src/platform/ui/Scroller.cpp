/*
 * Turns touches into the motion of two axes and moves the view port opposite to them. follow()
 * takes a finger through press(), move() and release(), while advance() runs with the frames,
 * averages the finger's speed and carries the axes on. Both hand over to update(), which places
 * the view port and dispatches the scroll signals. _finger is set while a finger is followed, and
 * its dragging flag parts a drag from what may still be a tap.
 */
#include "platform/ui/Scroller.hpp"

#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"
#include "platform/ui/Theme.hpp"

#include <algorithm>

namespace trx::ui {

namespace {
constexpr double dragThreshold = 8;     // points that a press may wander and still be a tap
constexpr double catchDistance = 16;    // a press stops a throw with more than this to go, and is then no tap
constexpr double speedSeconds = 0.035;  // the finger's speed is averaged over about this long
constexpr double scrollBarShowSeconds = 1;
constexpr double scrollBarFadeSeconds = 0.3;
constexpr double scrollBarThickness = 3;
constexpr double scrollBarMargin = 2;
constexpr double shortestScrollBar = 16;

/// The bar of a vertical axis, in a view of that size.
Rectangle scrollBarOf(const ScrollAxis& axis, Point view) {
    const double track = view.y - 2 * scrollBarMargin;
    // A view of 200 with a maximum of 200 has a track of 196 and a bar of 98.
    const double length = std::max(shortestScrollBar, track * view.y / (view.y + axis.maximum()));
    // Callers draw a bar only for a maximum above 0, which this division needs. The clamp keeps
    // the bar on its track while the content is pulled beyond an end.
    const double share = std::clamp(axis.position() / axis.maximum(), 0.0, 1.0);
    return {view.x - scrollBarThickness - scrollBarMargin, scrollBarMargin + (track - length) * share,
            scrollBarThickness, length};
}
}  // namespace

void Scroller::construct() {
    Control::construct();
    _viewPort = addChild(make<LayoutGroup>());
    touched.add(this, &Scroller::follow);
    enterFrame().add(this, &Scroller::advance);
}

Point Scroller::maxScrollPosition() {
    validate();
    return {_horizontal.maximum(), _vertical.maximum()};
}

void Scroller::scrollToPosition(Point position, double seconds) {
    // Brings the maxima up to date, because moveTo() clamps to them.
    validate();
    // The move takes over from a drag. The rest of that touch is ignored, since following starts
    // only with a new press.
    if (_finger && _finger->dragging) _finger.reset();
    _horizontal.moveTo(position.x, seconds);
    _vertical.moveTo(position.y, seconds);
    update();
}

void Scroller::setClipContent(bool clip) {
    _clipContent = clip;
    invalidate();
}

void Scroller::revealScrollBars() {
    _scrollBarSeconds = scrollBarShowSeconds;
}

Point Scroller::layOut() {
    // Lets the content align itself within the whole view, even where it is smaller.
    _viewPort->setMinimumSize(sizeOr({}));
    const Point content = _viewPort->size();
    const Point view = sizeOr(content);
    setClipRect(_clipContent ? std::optional(Rectangle{0, 0, view.x, view.y}) : std::nullopt);
    _horizontal.setMaximum(content.x - view.x);
    _vertical.setMaximum(content.y - view.y);
    _viewPort->setPosition(-scrollPosition());
    return content;
}

void Scroller::onRemovedFromStage() {
    // Letting go comes first: an axis beyond an end or between pages then gets a target, and
    // finish() goes straight to it.
    if (_finger) release({});
    _horizontal.finish();
    _vertical.finish();
    update();
}

void Scroller::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Hover || !stage()) return;
    if (!_finger) {
        if (touch.phase == TouchPhase::Began && enabled()) press(touch.id, touch.positionIn(*this));
    } else if (touch.id != _finger->id) {
        // A second finger taps nothing while the first one drags.
        if (touch.phase == TouchPhase::Began && _finger->dragging) stage()->captureTouch(touch.id, *this);
    } else if (touch.phase == TouchPhase::Ended) {
        // A cancelled touch throws nothing.
        release(touch.cancelled ? Point{} : _finger->speed);
    } else {
        move(touch.positionIn(*this));
    }
    update();
}

void Scroller::press(int id, Point position) {
    _finger = Finger{.id = id, .origin = position, .position = position, .lastFrame = position};
    // With less to go, the axes run on under the finger until it passes the drag threshold.
    if (std::max(_horizontal.throwRemaining(), _vertical.throwRemaining()) > catchDistance) beginDrag();
}

void Scroller::move(Point position) {
    if (!std::isfinite(position.x + position.y)) return;  // the scroller is turned edge-on
    _finger->position = position;
    if (!_finger->dragging) {
        const Point way = position - _finger->origin;
        // Movement along an axis that cannot scroll does not count, so a sideways swipe over a
        // vertical list starts no drag.
        const Point useful{_horizontal.maximum() > 0 ? way.x : 0, _vertical.maximum() > 0 ? way.y : 0};
        if (useful.length() <= dragThreshold) return;
        // After a move of 10 straight down, the origin follows by 8 and the content moves by 2.
        _finger->origin += useful * (dragThreshold / useful.length());  // the content sets off without a jump
        beginDrag();
    }
    // beginDrag() calls out to the stage, so _finger is checked again before use.
    if (!_finger) return;
    // Origin minus position, because a finger moving left raises the scroll position.
    _horizontal.drag(_finger->origin.x - position.x);
    _vertical.drag(_finger->origin.y - position.y);
}

void Scroller::beginDrag() {
    _finger->dragging = true;
    _horizontal.hold();
    _vertical.hold();
    stage()->captureTouch(_finger->id, *this);
}

void Scroller::release(Point speed) {
    // Needs a finger. One that never dragged leaves the axes as they are.
    if (!std::exchange(_finger, std::nullopt)->dragging) return;
    // Turns a rate kept per millisecond into a time constant: 0.998 gives about 0.5 s. The rate
    // must lie between 0 and 1, both excluded.
    const double coastSeconds = -1 / (1000 * std::log(_decelerationRate));
    // A page of 0 tells the axis not to snap.
    const Point page = _snapToPages ? Point{_pageWidth.value_or(size().x), size().y} : Point{};
    _horizontal.release(-speed.x, coastSeconds, page.x);
    _vertical.release(-speed.y, coastSeconds, page.y);
}

void Scroller::advance(double seconds) {
    if (_finger && seconds > 0) {
        // Measured from frame to frame, so a finger that stops before lifting brings the speed
        // down towards 0 and throws little or nothing.
        const Point latest = (_finger->position - std::exchange(_finger->lastFrame, _finger->position)) / seconds;
        // The weight follows the frame's length: a frame of 35 ms takes over about 63% of the
        // latest speed.
        _finger->speed += (latest - _finger->speed) * (1 - std::exp(-seconds / speedSeconds));
    }
    // The countdown to hiding the bars starts once scrolling has ended.
    _scrollBarSeconds = _scrolling ? scrollBarShowSeconds : std::max(0.0, _scrollBarSeconds - seconds);
    if (!_scrolling) return;
    _horizontal.advance(seconds);
    _vertical.advance(seconds);
    update();
}

void Scroller::update() {
    const auto active = [this] { return (_finger && _finger->dragging) || _horizontal.moving() || _vertical.moving(); };
    if (active() && !std::exchange(_scrolling, true)) scrollStarted.dispatch();
    if (_viewPort->position() != -scrollPosition()) {
        _viewPort->setPosition(-scrollPosition());
        scrolled.dispatch();
    }
    // Asked again, because a handler of the signals above may have started or stopped a motion. An
    // immediate move from rest dispatches scrolled without a start or a completion.
    if (!active() && std::exchange(_scrolling, false)) scrollCompleted.dispatch();
}

void Scroller::render(Renderer& renderer) {
    // The bars are drawn after the content, and so lie over it.
    Control::render(renderer);
    if (_scrollBarsEnabled && (_scrollBarsKeptInView || _scrollBarSeconds > 0)) drawScrollBars(renderer);
}

void Scroller::drawScrollBars(Renderer& renderer) const {
    const Skin& skin = Theme::current().scrollBar;
    // Full until the last 0.3 s, then fading: 0.15 s left gives 0.5.
    const double alpha = _scrollBarsKeptInView ? 1.0 : std::min(1.0, _scrollBarSeconds / scrollBarFadeSeconds);
    if (_vertical.maximum() > 0) skin.draw(renderer, scrollBarOf(_vertical, size()), alpha);
    if (_horizontal.maximum() > 0) {
        // Worked out as a vertical bar in a view with its sides exchanged, then turned back.
        const Rectangle turned = scrollBarOf(_horizontal, {size().y, size().x});
        skin.draw(renderer, {turned.y, turned.x, turned.height, turned.width}, alpha);
    }
}

}  // namespace trx::ui
