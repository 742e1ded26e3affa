// A button's background, icon, text and filters.

#include "kelve/display/HightlightComponent.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/display/filters/ColorFilter.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/text/TextField.hpp"
namespace trx {

// Given only an up texture, all three states use it and hover handling is on; given only a down
// texture, up and over stay null and hover handling is off. The text bounds are reset in either
// case, so custom ones must be set afterwards.
void Button::setStateTextures(Ref<Texture> upState, Ref<Texture> downState, Ref<Texture> overState) {
    _upState = upState;
    _downState = downState ? downState : upState;
    _overState = overState ? overState : upState;

    if (Texture* first = _upState ? _upState : _downState ? _downState : _overState) {
        // Index 0 puts the background beneath a text or icon that is already there.
        if (!_background) _background = _contents->addChildAt(make<Image>(first), 0);
        _background->setTexture(first);
        // The new texture may differ in size from the last, so the image is resized before the
        // icon and the text bounds are derived from it.
        _background->readjustSize();
        if (_alignIconToCenter) setAlignIconToCenter(true);
        _textBounds = _background->bounds();
    } else {
        _background.disposeAndReset();
        _textBounds = {0, 0, MIN_TEXT_WIDTH, MIN_TEXT_HEIGHT};
    }
    if (_textField) fitTextField();
    setOverStateEnabled(_overState != nullptr);
}

// While the button is down the new texture is only stored; resetContents() shows it later.
void Button::setUpState(Ref<Texture> texture) {
    _upState = std::move(texture);
    if (!_isDown) showTexture(_upState);
}

void Button::setDownState(Ref<Texture> texture) {
    _downState = std::move(texture);
    if (_isDown) showTexture(_downState);
}

// A null texture hides the background but keeps the image, so a later texture can bring it back.
void Button::showTexture(Texture* texture) {
    if (!_background) return;
    _background->setVisible(texture != nullptr);
    if (texture) _background->setTexture(texture);
}

void Button::showPressedLook() {
    showTexture(_downState);
    if (!_background || !_downState) return;
    _contents->setScale(_scaleWhenDown);
    // Shifts by half of what the shrinking frees, which keeps the centre in place: a 100 by 40
    // background at scale 0.9 moves by 5 and 2.
    _contents->setPosition(Point{_background->width(), _background->height()} * ((1 - _scaleWhenDown) / 2));
}

void Button::resetContents() {
    _isDown = false;
    showTexture(_upState);
    _contents->setPosition(0, 0);
    _contents->setScale(1);
}

void Button::setIcon(Ref<DisplayObject> icon) {
    replaceIcon(_icon_0, std::move(icon));
}

// Passing the icon already in the slot does not dispose it. Taking the slot by reference lets a
// subclass use this for icons of its own.
void Button::replaceIcon(Ref<DisplayObject>& slot, Ref<DisplayObject> icon) {
    if (slot.get() != icon.get()) slot.disposeAndReset();
    slot = std::move(icon);
    if (!slot) return;
    if (_alignIconToCenter) alignIcon(slot);
    // An icon that already has a parent stays with it.
    if (!slot->parent()) _contents->addChild(slot);
}

void Button::setAlignIconToCenter(bool center) {
    _alignIconToCenter = center;
    alignIcon(_icon_0);
}

// An icon 40 wide on a background 100 wide goes to x = 30. A wider one gets a negative offset and
// overhangs both sides equally. Without a background there is nothing to measure against, so the
// icon stays put.
void Button::alignIcon(DisplayObject* icon) {
    if (!icon || !_background) return;
    const Point spare{_background->width() - icon->width(), _background->height() - icon->height()};
    icon->setPosition(_alignIconToCenter ? spare / 2 : Point{});
}

void Button::setText(std::string text) {
    _text_0 = std::move(text);
    showText(_text_0);
}

// An empty text disposes the field together with its font settings; the next text starts from
// createTextField() again.
void Button::showText(const std::string& text) {
    if (text.empty()) {
        _textField.disposeAndReset();
        return;
    }
    textField().setText(text);
    // Only here does the field join the contents, so one made early by a font setter stays off the
    // display until there is text.
    if (!_textField->parent()) _contents->addChild(_textField);
}

Ref<TextField> Button::createTextField() {
    auto field = make<TextField>(_textBounds.width, _textBounds.height);
    field->setTouchable(false);
    field->setAutoScale(true);
    return field;
}

TextField& Button::textField() {
    if (!_textField) {
        _textField = createTextField();
        // The member is set by now, so the call back into textField() finds it and does not
        // recurse further.
        fitTextField();
    }
    return *_textField;
}

void Button::fitTextField() {
    textField().setPosition(_textBounds.x, _textBounds.y);
    textField().setSize(_textBounds.width, _textBounds.height);
}

void Button::setTextBounds(const Rectangle& bounds) {
    _textBounds = bounds;
    fitTextField();
}

// Like the other text getters, answers with a default while there is no field, rather than making
// one.
std::string Button::fontName() const {
    return _textField ? _textField->fontName() : "Verdana";
}

void Button::setFontName(std::string fontName) {
    textField().setFontName(std::move(fontName));
}

double Button::fontSize() const {
    return _textField ? _textField->fontSize() : 12;
}

void Button::setFontSize(double size) {
    textField().setFontSize(size);
}

Color Button::fontColor() const {
    return _textField ? _textField->color() : 0;
}

void Button::setFontColor(Color color) {
    textField().setColor(color);
}

bool Button::fontBold() const {
    return _textField && _textField->bold();
}

void Button::setFontBold(bool bold) {
    textField().setBold(bold);
}

TextAlign Button::textHAlign() const {
    return _textField ? _textField->hAlign() : TextAlign::Center;
}

void Button::setTextHAlign(TextAlign align) {
    textField().setHAlign(align);
}

VerticalAlign Button::textVAlign() const {
    return _textField ? _textField->vAlign() : VerticalAlign::Center;
}

void Button::setTextVAlign(VerticalAlign align) {
    textField().setVAlign(align);
}

void Button::setAlphaWhenDisabled(double alpha) {
    _alphaWhenDisabled = alpha;
    showEnabledLook();
}

// The fade goes on the contents, which leaves the alpha of the button itself to its owner. The
// reset also ends a press during which the button was disabled.
void Button::showEnabledLook() {
    _contents->setAlpha(_enabled ? 1 : _alphaWhenDisabled);
    resetContents();
    updateSaturation();
}

void Button::setSaturationWhenDisabled(double saturation) {
    _saturationWhenDisabled = saturation;
    updateSaturation();
}

void Button::updateSaturation() {
    if (_colorFilter) _colorFilter->setSaturation(_enabled ? 0 : _saturationWhenDisabled);
}

void Button::setColorFilterEnabled(bool enabled) {
    if (enabled == std::exchange(_colorFilterEnabled, enabled)) return;
    // colorFilter() makes the filter on first use; updateSaturation() has to follow, as it does
    // nothing without one.
    setFilter(enabled ? &colorFilter() : nullptr);
    updateSaturation();
}

ColorFilter& Button::colorFilter() {
    if (!_colorFilter) _colorFilter = make<ColorFilter>();
    return *_colorFilter;
}

void Button::showHighLight(int repeat, int duration, double strong) {
    if (!_highlight) {
        _highlight = std::make_unique<HightlightComponent>();
        // Added once, on creation, because adding a node ends a running pulse.
        _highlight->_addNode(this);
    }
    _highlight->strong = strong;
    _highlight->_showHighlight(repeat, duration);
}

void Button::stopHighLight(bool force) {
    if (_highlight) _highlight->_stop(force);
}

bool Button::ishighLighting() const {
    return _highlight && _highlight->_isHighlight();
}

void Button::render(Renderer& renderer) {
    // Advancing before the drawing lets this frame show the new brightness. Passes that the
    // renderer does not count leave the pulse alone, so its length stays in frames.
    if (_highlight && renderer.countsFrame()) _highlight->_update();
    Sprite::render(renderer);
}

}  // namespace trx
