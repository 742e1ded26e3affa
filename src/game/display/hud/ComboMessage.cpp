/*
 * Shows a short message with an optional reward line, animated by _update() through the hidden,
 * holding and fading phases. _showMessage() fills in the texts, lays them out and starts the hold;
 * _hide() only changes how the rest of the hold runs. Scale and alpha act on one inner sprite, so
 * the texts and the coin move together.
 */
#include "game/display/hud/ComboMessage.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/ui/Fitting.hpp"

namespace trx {

namespace {

constexpr int farewellFrames = 60;
constexpr double swollenScale = 1.7;
// The distance between the centres of the two lines.
constexpr double lineHeight = 30;
/// The reward reads "+", this room, and the amount; the coin stands in the room.
constexpr std::string_view coinRoom = "       ";
/// Between the coin and its neighbours.
constexpr double coinGap = 5;

}  // namespace

void ComboMessage::construct() {
    Sprite::construct();
    setTouchable(false);
    _pop = addChild(make<Sprite>());
    _pop->setVisible(false);

    _rewardLine = _pop->addChild(make<Sprite>());
    _reward = _rewardLine->addChild(GFont::_getFontStyleLargeWhite());
    _coin = _rewardLine->addChild(imageOf("ico_coin_gold_bigger"));
    _message = _pop->addChild(GFont::_getFontStyleLargeWhite());
    fitCoinIntoItsRoom();
}

/// The coin is centred in the room that the blanks after the "+" leave, and as wide as that room allows.
void ComboMessage::fitCoinIntoItsRoom() {
    const Ref<MTextField> probe = GFont::_getFontStyleLargeWhite();
    const auto widthOf = [&](const std::string& text) {
        probe->_setText(text);
        return probe->bounds().width;
    };
    const double plus = widthOf("+");
    // A second "+" adds one advance, which can be less than the glyph's full width. If "+" is 20
    // wide, "++" 36 and the "+" pair around the blanks 90, the room is 54, the margin 2, the
    // centre 45 and the coin 44 wide.
    const double plusAdvance = widthOf("++") - plus;
    const double room = widthOf("+" + std::string(coinRoom) + "+") - plus - plusAdvance;
    const double margin = (plus - plusAdvance) / 2;
    probe->dispose();
    _coinRoomCenter = margin + plusAdvance + room / 2;
    _coin->setScale((room - 2 * coinGap) / _coin->width());
}

void ComboMessage::_showMessage(std::string_view text, std::optional<int> currency, int delay) {
    // Takes back the gold of an earlier _hide().
    for (MTextField* field : {_message.get(), _reward.get()}) field->_colorValue = GFont::COLOR_WHITE;
    _message->_setText(text);
    _reward->_setText("+" + std::string(coinRoom) + (currency ? std::to_string(*currency) : ""));
    _rewardLine->setVisible(currency.has_value());
    layOut();

    // A message that is hidden or already fading pops in afresh from small and clear.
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
    place(*_reward, anchor::center, {0, lineHeight / 2});
    // The reward is centred, so its left edge moves with the number of digits. The coin must
    // therefore be placed after it.
    place(*_coin, anchor::center, {_reward->bounds().x + _coinRoomCenter, _reward->bounds().center().y});
}

void ComboMessage::_hide(bool colorize, bool upScale) {
    // This replaces the frames that were left, be they more or fewer. The fade itself begins in
    // _update().
    _holdFrames = farewellFrames;
    _swelling = upScale;
    if (!colorize) return;
    for (MTextField* field : {_message.get(), _reward.get()}) field->_setColorRedraw(GFont::COLOR_GOLD);
}

void ComboMessage::_update() {
    if (_phase == Phase::Hidden) return;
    double scale = _pop->scaleX();
    if (_phase == Phase::Holding) {
        // A sixth of the gap closes in each frame: 0.1, 0.25, 0.375 and so on towards 1.
        scale += (1 - scale) / 6;
        _pop->setAlpha(_pop->alpha() + (1 - _pop->alpha()) / 6);
        if (--_holdFrames < 0) _phase = Phase::Fading;
    }
    // The hold's last frame is also the first of the fade, which takes 13 frames from full alpha.
    if (_phase == Phase::Fading) {
        scale += 0.02;
        _pop->setAlpha(_pop->alpha() - 0.08);
        if (_pop->alpha() <= 0) _phase = Phase::Hidden;
    }
    // During the hold this works against the pull towards 1, and the two balance at a scale of
    // 1.28. Only the fade lets it swell further.
    if (_swelling) scale += (swollenScale - scale) / 10;
    _pop->setScale(scale);
    _pop->setVisible(_phase != Phase::Hidden);
}

}  // namespace trx
