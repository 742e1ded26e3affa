#include "game/display/hud/ComboMessage.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/ui/Fitting.hpp"

namespace trx {

namespace {

constexpr int farewellFrames = 60;
constexpr double swollenScale = 1.7;
constexpr double lineHeight = 30;

}  // namespace

void ComboMessage::construct() {
    Sprite::construct();
    setTouchable(false);
    _pop = addChild(make<Sprite>());
    _pop->setVisible(false);

    _rewardLine = _pop->addChild(make<Sprite>());
    _coin = _rewardLine->addChild(imageOf("ico_coin_gold_bigger"));
    _coin->setScale(0.65);
    _plus = _rewardLine->addChild(GFont::_getFontStyleLargeWhite());
    _amount = _rewardLine->addChild(GFont::_getFontStyleLargeWhite());
    _message = _pop->addChild(GFont::_getFontStyleLargeWhite());
}

void ComboMessage::_showMessage(std::string_view text, std::optional<int> currency, int delay) {
    for (MTextField* field : {_message.get(), _plus.get(), _amount.get()}) field->_colorValue = GFont::COLOR_WHITE;
    _message->_setText(text);
    _rewardLine->setVisible(currency.has_value());
    if (currency) {
        _plus->_setText("+");
        _amount->_setText(std::to_string(*currency));
    }
    layOut();

    if (_phase != Phase::Holding) {
        _pop->setVisible(true);
        _pop->setAlpha(0);
        _pop->setScale(0.1);
    }
    _phase = Phase::Holding;
    _holdFrames = delay;
    _swelling = false;
}

void ComboMessage::layOut() {
    place(*_message, anchor::center, {0, _rewardLine->visible() ? -lineHeight / 2 : 0});
    place(*_plus, anchor::left, {0, 0});
    place(*_coin, anchor::left, {_plus->bounds().right(), 0});
    place(*_amount, anchor::left, {_coin->bounds().right(), 0});
    place(*_rewardLine, anchor::center, {0, lineHeight / 2});
}

void ComboMessage::_hide(bool colorize, bool upScale) {
    _holdFrames = farewellFrames;
    _swelling = upScale;
    if (!colorize) return;
    for (MTextField* field : {_message.get(), _plus.get(), _amount.get()}) field->_setColorRedraw(GFont::COLOR_GOLD);
}

void ComboMessage::_update() {
    if (_phase == Phase::Hidden) return;
    double scale = _pop->scaleX();
    if (_phase == Phase::Holding) {
        scale += (1 - scale) / 6;
        _pop->setAlpha(_pop->alpha() + (1 - _pop->alpha()) / 6);
        if (--_holdFrames < 0) _phase = Phase::Fading;
    }
    if (_phase == Phase::Fading) {
        scale += 0.02;
        _pop->setAlpha(_pop->alpha() - 0.08);
        if (_pop->alpha() <= 0) _phase = Phase::Hidden;
    }
    if (_swelling) scale += (swollenScale - scale) / 10;
    _pop->setScale(scale);
    _pop->setVisible(_phase != Phase::Hidden);
}

}  // namespace trx
