#include "game/display/ui/driver/BuyDriverBonusButton.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/gameSetup/drivers/DriverBonuses.hpp"

namespace trx {

namespace {

constexpr double gap = 5;
/// A plate's bevel.
constexpr double rim = 9;

void addLine(Sprite& face, const Ref<MTextField>& field, std::string_view text, Point center, double maxWidth) {
    face.addChild(field)->_alignC();
    field->_setText(text);
    shrinkToWidth(*field, maxWidth);
    centerAt(*field, center);
}

}  // namespace

BuyDriverBonusButton::BuyDriverBonusButton(std::string bonusID, int price, Value parameters)
    : Button(nullptr, nullptr, nullptr, nullptr, {}, std::move(bonusID), std::move(parameters)), _price(price) {}

void BuyDriverBonusButton::construct() {
    Button::construct();
    ButtonFactory::dress(*this);

    const auto face = make<Sprite>();
    const auto left = face->addChild(imageOf(ButtonFactory::MEDIUM));
    const auto right = face->addChild(imageOf("btn_maly_green"));
    right->setX(left->width() + gap);
    addBonus(*face, left->bounds());
    addPrice(*face, right->bounds());
    setIcon(face);
}

void BuyDriverBonusButton::addBonus(Sprite& face, const Rectangle& plate) const {
    const auto icon = face.addChild(imageOf(DriverBonuses::getBonusTextureName(buttonID)));
    const double middle = plate.center().y - 2;
    centerAt(*icon, {rim + icon->width() / 2, middle});

    const double width = plate.right() - rim - icon->bounds().right();
    const double x = icon->bounds().right() + width / 2;
    const std::string description = DriverBonuses::getBonusSpecialDescription(buttonID);
    const double spread = description.empty() ? 0 : 9;
    addLine(face, GFont::_getFontStyleSmallWhite(), DriverBonuses::getBonusShortTitle(buttonID), {x, middle - spread},
            width);
    if (!description.empty())
        addLine(face, GFont::_getFontStyleSmallestWhite(), description, {x, middle + spread}, width);
}

void BuyDriverBonusButton::addPrice(Sprite& face, const Rectangle& plate) const {
    centerAt(*face.addChild(imageOf("ico_ruby")), {plate.center().x, 22});
    addLine(face, GFont::_getFontStyleCurrencyRuby(22, GFont::COLOR_WHITE), std::to_string(_price),
            {plate.center().x, 49}, plate.width - 2 * rim);
}

}  // namespace trx
