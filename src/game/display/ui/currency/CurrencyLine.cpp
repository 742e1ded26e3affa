/*
 * Sets an icon and an amount in a row, and lays the row out again whenever the text or the
 * centring width changes.
 */
#include "game/display/ui/currency/CurrencyLine.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/Fitting.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

namespace {
constexpr double iconGap = 5;
/// What a centred line leaves free of its width, both sides together.
constexpr double sideMargins = 22;
}  // namespace

void CurrencyLine::construct() {
    Sprite::construct();
    if (_type != NONE) _icon = addChild(imageOf(_type == RUBY ? "ico_ruby" : "ico_coin_gold"));
    _amount = addChild(_type == RUBY    ? GFont::_getFontStyleCurrencyRuby()
                       : _type == COINS ? GFont::_getFontStyleCurrency()
                                        : GFont::_getFontStyleClassic(28));
    _amount->_disposeWhenSetText = true;
    _setText("");
}

void CurrencyLine::_setText(std::string_view text) {
    _amount->_setText(text);
    layOut();
}

void CurrencyLine::_setAlignCenter(int width) {
    _centeringWidth = width;
    layOut();
}

void CurrencyLine::layOut() {
    const double lead = _icon ? _icon->width() + iconGap : 0;
    int left = 0;
    if (_centeringWidth) {
        // The amount alone gives way; the icon keeps its size. With a width of 150 and an icon 30
        // wide, lead is 35 and the amount may take 150 - 22 - 35 = 93. At that full width, left is
        // (150 - 35 - 93) / 2 = 11.
        shrinkToWidth(*_amount, *_centeringWidth - sideMargins - lead);
        left = toInt32((*_centeringWidth - lead - _amount->width()) / 2);
    }
    if (_icon) _icon->setX(left);
    _amount->setPosition(left + lead, 0);
}

}  // namespace trx
