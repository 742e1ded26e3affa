/*
 * Switches one button face between a lone caption and an icon with a price. Both states, and a
 * change of currency, end in `layOutCaption`, which fits the text into the room left on the plate
 * and centres the face again. The icon and caption exist only once `construct` has run, so the
 * setters must come after it.
 */
#include "game/display/PurchaseAndSelectButton.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/currency/PriceTag.hpp"
#include "game/localisation/LocaleConstants.hpp"
#include "kelve/Game.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Texture.hpp"

namespace trx {

namespace {
constexpr double currencyImgOffsetX = 5;
}  // namespace

PurchaseAndSelectButton::PurchaseAndSelectButton(std::string currencyTextureName, Ref<Texture> upState,
                                                 Ref<Texture> downState, Ref<Texture> overState, std::string id,
                                                 Value parameters)
    : Button(std::move(upState), std::move(downState), std::move(overState), nullptr, {}, std::move(id),
             std::move(parameters)),
      _currencyTextureName(std::move(currencyTextureName)) {}

void PurchaseAndSelectButton::construct() {
    Button::construct();
    _face = make<Sprite>();
    _currencyImage = imageOf(_currencyTextureName);
    _currencyImage->setX(currencyImgOffsetX);
    _caption = _face->addChild(GFont::_getFontStyleLargeWhite());
    _caption->_alignC();
    _caption->_disposeWhenSetText = true;
    setIcon(_face);
    // Comes last, because it uses the icon, the caption and the face.
    setToSelect();
}

void PurchaseAndSelectButton::setToSelect() {
    // The button's own reference keeps the icon alive while it is off the face, so `setToPurchase`
    // can add it again.
    _currencyImage->removeFromParent();
    layOutCaption(0, Game::text(LocaleConstants::SELECT));
}

void PurchaseAndSelectButton::setToPurchase(int price) {
    _face->addChild(_currencyImage);
    // With an icon 30 wide the caption starts at 35, and a plate 120 wide leaves it 85.
    layOutCaption(_currencyImage->width() + currencyImgOffsetX, PriceTag::priceToString(price));
}

void PurchaseAndSelectButton::setCurrencyTexture(std::string currencyTextureName) {
    _currencyImage->setTexture(imageOf(currencyTextureName)->texture());
    _currencyImage->readjustSize();
    // The name is moved from only here, after it has served to find the texture.
    _currencyTextureName = std::move(currencyTextureName);
    layOutCaption(_caption->x(), _caption->_getText());
}

const std::string& PurchaseAndSelectButton::caption() const {
    return _caption->_getText();
}

void PurchaseAndSelectButton::layOutCaption(double x, const std::string& text) {
    const double width = upState() ? upState()->width() : 0;
    _caption->_setWidth(width - x);
    _caption->setX(x);
    _caption->_setText(text);
    // Follows `_setText`, so the icon is centred against the caption as it now stands. The offset
    // is negative if the icon is the taller of the two.
    _currencyImage->setY(half(_caption->height() - _currencyImage->height()));
    setAlignIconToCenter(true);
}

}  // namespace trx
