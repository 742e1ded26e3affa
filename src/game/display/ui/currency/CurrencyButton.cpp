#include "game/display/ui/currency/CurrencyButton.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

namespace {
/// The top of the amount, alone and under a second text, and the top of that text.
constexpr double loneAmountY = -2;
constexpr double lowerAmountY = loneAmountY + 28;
constexpr double secondTextY = 5;
constexpr double secondTextWidth = 150;
/// The share icon stands out above the button by this share of its height. Over the amount it is smaller, or it would
/// cover the amount's top.
constexpr double shareIconRise = 0.3;
constexpr double shareIconScaleOverAmount = 0.75;
}  // namespace

CurrencyButton::CurrencyButton(CurrencyLine::Type type, bool enabledSecondText, double secondTextFontSize,
                               std::string_view plate)
    : Button(AAssets::getTexture(plate), AAssets::getTexture(plate), AAssets::getTexture(plate)),
      currencyLine(make<CurrencyLine>(type)),
      secondTextField(enabledSecondText ? GFont::_getFontStyleLargeWhite(secondTextFontSize) : nullptr) {}

void CurrencyButton::construct() {
    Button::construct();
    ButtonFactory::dress(*this);
    releaseEventDispatchEnabled = false;

    _contents->addChild(currencyLine);
    currencyLine->_setAlignCenter(toInt32(_background->width()));
    currencyLine->setY(secondTextField ? lowerAmountY : loneAmountY);
    if (secondTextField) _contents->addChild(secondTextField)->_disposeWhenSetText = true;
}

void CurrencyButton::_setSecondText(std::string_view text) {
    if (!secondTextField) return;
    secondTextField->setScale(1);
    secondTextField->_setText(text);
    shrinkToWidth(*secondTextField, secondTextWidth);
    secondTextField->setPosition(toInt32((secondTextWidth - secondTextField->width()) * 0.5), secondTextY);
}

void CurrencyButton::_showShareIcon(bool visible, bool onlyShareButton) {
    if (visible && !iconShare) iconShare = _contents->addChild(imageOf("btn_share"));
    if (iconShare) {
        iconShare->setScale(onlyShareButton ? 1 : shareIconScaleOverAmount);
        iconShare->setPosition(half(_background->width() - iconShare->width()),
                               -shareIconRise * iconShare->texture()->height());
    }
    currencyLine->setVisible(!onlyShareButton);
    if (secondTextField) secondTextField->setVisible(!onlyShareButton);
    _background->setAlpha(onlyShareButton ? 0 : 1);
    if (iconShare) _contents->addChild(iconShare)->setVisible(visible);
}

}  // namespace trx
