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
/// What the plate's bevel takes of its width.
constexpr double plateRim = 18;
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
    _caption = _face->addChild(GFont::_getFontStyleLargeWhite());
    _caption->_disposeWhenSetText = true;
    setIcon(_face);
    setToSelect();
}

void PurchaseAndSelectButton::setToSelect() {
    _currencyImage->removeFromParent();
    _caption->_setText(Game::text(LocaleConstants::SELECT));
    layOutFace();
}

void PurchaseAndSelectButton::setToPurchase(int price) {
    _face->addChild(_currencyImage);
    _caption->_setText(PriceTag::grouped(price));
    layOutFace();
}

void PurchaseAndSelectButton::setCurrencyTexture(std::string currencyTextureName) {
    _currencyImage->setTexture(imageOf(currencyTextureName)->texture());
    _currencyImage->readjustSize();
    _currencyTextureName = std::move(currencyTextureName);
    layOutFace();
}

const std::string& PurchaseAndSelectButton::caption() const {
    return _caption->_getText();
}

void PurchaseAndSelectButton::layOutFace() {
    const bool priced = _face->contains(_currencyImage);
    _caption->setPosition(priced ? _currencyImage->width() + 2 : 0, 0);
    _currencyImage->setY(half(_caption->height() - _currencyImage->height()));
    if (!upState()) return;
    shrinkToWidth(*_face, upState()->width() - plateRim);
    centerAt(*_face, Point{upState()->width(), upState()->height()} / 2);
}

}  // namespace trx
