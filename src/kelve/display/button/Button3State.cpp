/*
 * Moves through three states by pressing and lets the state choose the visible icon and the text.
 * Changes made through setState() go into params and then through resetContents(), which ends in
 * showState(), the one place that applies the state to the look. The icon and text setters end
 * there too, so they can be called in any state.
 */
#include "kelve/display/button/Button3State.hpp"

#include "platform/display/Touch.hpp"

namespace trx {

Button3State::Button3State(Ref<Texture> upState, Ref<Texture> downState, Ref<Texture> overState, std::string id,
                           int startState, Value parameters)
    : Button(std::move(upState), std::move(downState), std::move(overState), nullptr, {}, std::move(id),
             std::move(parameters)),
      _state(startState) {}

void Button3State::initialize() {
    Button::initialize();
    setState(_state);
}

void Button3State::setState(int state) {
    _state = state;
    params.set("state", state);
    resetContents();
}

void Button3State::onTouch(Touch& touch) {
    // Nobody acts on a cancelled press, so the state that it went on to is taken back.
    if (touch.cancelled) setState(_stateBeforePress);
    Button::onTouch(touch);
}

// State 1 goes to 2, and 2 or higher goes to 0. The state moves before the base call so that
// listeners find the new one in params, and because setState() clears _isDown, which the base then
// sets.
void Button3State::onPressed() {
    _stateBeforePress = _state;
    setState(_state >= 2 ? 0 : _state + 1);
    Button::onPressed();
}

void Button3State::resetContents() {
    Button::resetContents();
    showState();
}

void Button3State::setUpIcons(Ref<DisplayObject> icon0, Ref<DisplayObject> icon1, Ref<DisplayObject> icon2) {
    setIcon(std::move(icon0));
    setIcon1(std::move(icon1));
    setIcon2(std::move(icon2));
}

void Button3State::setIcon(Ref<DisplayObject> icon) {
    Button::setIcon(std::move(icon));
    showState();
}

void Button3State::setIcon1(Ref<DisplayObject> icon) {
    replaceIcon(_icon_1, std::move(icon));
    showState();
}

void Button3State::setIcon2(Ref<DisplayObject> icon) {
    replaceIcon(_icon_2, std::move(icon));
    showState();
}

void Button3State::setAlignIconToCenter(bool center) {
    Button::setAlignIconToCenter(center);
    // The base aligns only the icon of state 0.
    alignIcon(_icon_1);
    alignIcon(_icon_2);
}

void Button3State::setUpTexts(std::string text0, std::string text1, std::string text2) {
    _text_0 = std::move(text0);
    _text_1 = std::move(text1);
    _text_2 = std::move(text2);
    showState();
}

// Outside 0 to 2, the icon of state 0 shows and the text stays as it was.
void Button3State::showState() {
    if (_icon_0) _icon_0->setVisible(_state != 1 && _state != 2);
    if (_icon_1) _icon_1->setVisible(_state == 1);
    if (_icon_2) _icon_2->setVisible(_state == 2);
    if (_state >= 0 && _state <= 2) showText(_state == 0 ? _text_0 : _state == 1 ? _text_1 : _text_2);
}

}  // namespace trx
