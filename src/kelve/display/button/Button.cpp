// How a button answers touches. Its looks are in ButtonLook.cpp.

#include "kelve/display/button/Button.hpp"

#include "kelve/display/HightlightComponent.hpp"
#include "kelve/display/filters/ColorFilter.hpp"
#include "kelve/events/GameEvent.hpp"
#include "kelve/utils/Utils.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"

namespace trx {

// The scale is chosen here because construct() fills a missing down texture with the up texture,
// after which the two cases look alike. It reads the member, as the parameter has been moved from.
Button::Button(Ref<Texture> upState, Ref<Texture> downState, Ref<Texture> overState, Ref<DisplayObject> icon,
               std::string text, std::string id, Value parameters)
    : buttonID(std::move(id)),
      params(std::move(parameters)),
      releaseEventType(Event::TRIGGERED),
      pressedEventType(Event::TRIGGERED),
      _upState(std::move(upState)),
      _downState(std::move(downState)),
      _overState(std::move(overState)),
      _contents(make<Sprite>()),
      _icon_0(std::move(icon)),
      _text_0(std::move(text)),
      _scaleWhenDown(_downState ? 1 : 0.9) {}

Button::~Button() = default;

void Button::construct() {
    Sprite::construct();
    // Held weakly, since an owning reference in its own params would keep the button alive.
    params.set("button", Value::weak(this));
    setUseHandCursor(true);
    addChild(_contents);

    // The slot stays empty until setIcon() below, so the icon is added after the text field and
    // lies over it.
    Ref<DisplayObject> firstIcon = std::exchange(_icon_0, nullptr);
    setStateTextures(_upState, _downState, _overState);
    setText(_text_0);
    setIcon(std::move(firstIcon));
    showEnabledLook();
    touched.add(this, &Button::hear);
}

void Button::onAddedToStage() {
    Sprite::onAddedToStage();
    // A button can reach the stage many times, but initialize() runs only the first time.
    if (!std::exchange(_initialized, true)) initialize();
}

void Button::setEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    // Forgetting the hover makes the first touch after enabling count as a new roll over.
    _hovered = false;
    setTouchable(enabled);
    showEnabledLook();
}

void Button::setOverStateEnabled(bool enabled) {
    _overStateEnabled = enabled;
    if (!enabled) _hovered = false;
}

void Button::hear(Touch& touch) {
    if (_enabled) onTouch(touch);
    // Checked again because a listener called from onTouch() may have disabled or disposed the
    // button.
    if (_enabled && _overStateEnabled && !disposed()) trackHover(touch);
}

void Button::onTouch(Touch& touch) {
    if (stopTouchEventPropagation) touch.stopPropagation();

    if (touch.phase == TouchPhase::Began) {
        showPressedLook();
        onPressed();
    } else if (touch.phase == TouchPhase::Moved && _isDown) {
        // A button spanning 100 to 200 on the stage keeps its pressed look from 50 to 250.
        // Straying further clears _isDown, so coming back does not restore the look, yet lifting
        // the finger still runs onReleased().
        const Rectangle reach = boundsIn(Stage::getInstance()).inflated(MAX_DRAG_DIST, MAX_DRAG_DIST);
        if (!reach.contains(touch.position)) resetContents();
    } else if (touch.phase == TouchPhase::Ended) {
        // A cancelled touch only restores the look: no sound, callback, signal or event.
        if (touch.cancelled) {
            resetContents();
        } else {
            onReleased();
        }
    }
}

void Button::onPressed() {
    _isDown = true;
    if (pressedCSound) pressedCSound->play();
    announce(_pressCallback, onPressed_Sig, pressedEventDispatchEnabled ? pressedEventType : "", pressedEventBubbles);
}

void Button::onReleased() {
    // The look is restored before anyone is told, because a listener may dispose the button.
    resetContents();
    if (releasedCSound) releasedCSound->play();
    announce(_releaseCallback, onReleased_Sig, releaseEventDispatchEnabled ? releaseEventType : "",
             releaseEventBubbles);
}

// The callback is taken by value, so it outlives a handler that replaces it or disposes the button
// while it runs. The signal stops at the first listener that disposes the button, and then no
// event follows.
void Button::announce(Handler callback, const Notice& signal, const std::string& eventType, bool bubbles) {
    callback(buttonID, params);
    signal.dispatchUntil([this] { return disposed(); }, buttonID, params);
    if (!disposed() && !eventType.empty()) dispatchEvent(eventType, bubbles, params);
}

void Button::trackHover(const Touch& touch) {
    // The end of a touch counts as leaving, even if the finger lifts over the button.
    const bool hovered = touch.phase != TouchPhase::Ended && touch.isOn(this);
    if (hovered == std::exchange(_hovered, hovered)) return;
    if (hovered) {
        rollOver();
    } else {
        rollOut();
    }
}

void Button::rollOver() {
    if (rollOverCSound) rollOverCSound->play();
    showTexture(_overState);
    if (_glowOnHoverEnabled && _glowFilter) setFilter(_glowFilter);
    onRolledOver_Sig.dispatch(buttonID, params);
}

void Button::rollOut() {
    resetContents();
    // A filter set by someone else in the meantime stays; the glow gives way to the colour filter
    // if that is enabled.
    if (_glowFilter && filter() == _glowFilter) setFilter(_colorFilterEnabled ? _colorFilter : nullptr);
    onRolledOut_Sig.dispatch(buttonID, params);
}

// An empty type returns early and leaves id and params as they were. Otherwise an omitted id
// empties buttonID.
void Button::setUpReleaseEventDispatch(std::string eventType, std::string id, bool bubbles, const Value& moreParams) {
    if (eventType.empty()) {
        releaseEventDispatchEnabled = false;
        return;
    }
    releaseEventType = std::move(eventType);
    releaseEventBubbles = bubbles;
    buttonID = std::move(id);
    Utils::mergeObjectProperties(params, moreParams);
}

// Press and release share buttonID and params, so the later of the two setups decides the id for
// both, and both carry the merged params.
void Button::setUpPressEventDispatch(std::string eventType, std::string id, bool bubbles, const Value& moreParams) {
    if (eventType.empty()) {
        pressedEventDispatchEnabled = false;
        return;
    }
    pressedEventType = std::move(eventType);
    pressedEventBubbles = bubbles;
    buttonID = std::move(id);
    Utils::mergeObjectProperties(params, moreParams);
}

void Button::setUpReleaseGameEventDispatch(std::string_view eventType, bool bubbles, const Value& moreParams) {
    setUpReleaseEventDispatch(GameEvent::GAME_EVENT, {}, bubbles, moreParams);
    // Written after the merge, so this type wins over the same key in moreParams.
    params.set(GameEvent::TYPE_KEY, eventType);
}

void Button::setUpPressGameEventDispatch(std::string_view eventType, bool bubbles, const Value& moreParams) {
    setUpPressEventDispatch(GameEvent::GAME_EVENT, {}, bubbles, moreParams);
    params.set(GameEvent::TYPE_KEY, eventType);
}

}  // namespace trx
