/*
 * Turns touches into a click signal by following one finger from press to release, and advances a
 * highlight as it is drawn. Touches are listened to only while enabled.
 */
#include "game/display/ui/button/ClickableSprite.hpp"

#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"

namespace trx {

void ClickableSprite::construct() {
    Sprite::construct();
    highlight._addNode(this);
}

void ClickableSprite::setTouchEnabled(bool enabled) {
    if (enabled == std::exchange(_touchEnabled, enabled)) return;
    setTouchable(enabled);
    setUseHandCursor(enabled);
    // Forgets a press under way, so that its release cannot count as a click after a switch.
    _touchPointID = noTouch;
    if (enabled) {
        touched.add(this, &ClickableSprite::onTouch);
    } else {
        touched.remove(this, &ClickableSprite::onTouch);
    }
}

void ClickableSprite::onTouch(Touch& touch) {
    // Further fingers are ignored until the first one lifts.
    if (touch.phase == TouchPhase::Began && _touchPointID == noTouch) _touchPointID = touch.id;
    if (touch.phase != TouchPhase::Ended || touch.id != _touchPointID) return;

    _touchPointID = noTouch;
    // A click needs the release to land on this sprite or something inside it.
    if (!touch.cancelled && contains(Stage::getInstance().hitTest(touch.position))) onTouch_Sig.dispatch(*this);
}

void ClickableSprite::showHighLight(int repeat, int duration, double strong) {
    highlight.strong = strong;
    highlight._showHighlight(repeat, duration);
}

void ClickableSprite::render(Renderer& renderer) {
    if (renderer.countsFrame()) highlight._update();
    Sprite::render(renderer);
}

}  // namespace trx
