/*
 * Composes a whole offer, with plates, icon, gem and texts, on one sprite and hands that to the
 * button as its icon. The button's id selects the bonus's texture and texts. Positions build on
 * one another from left to right, so each part is measured after those it depends on.
 */
#include "game/display/ui/driver/BuyDriverBonusButton.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/gameSetup/drivers/DriverBonuses.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

namespace {

constexpr double gap = 5;
constexpr double iconX = 5;
constexpr double gemY = 2;

/// A text centred in a width that starts at x; narrowed to it when it is wider.
Ref<MTextField> addCentred(Sprite& face, const Ref<MTextField>& field, std::string_view text, double x, double width) {
    // The text goes in first, because the width to shrink and centre by is the text's own.
    face.addChild(field)->_setText(text);
    shrinkToWidth(*field, width);
    field->setX(x + toInt32((width - field->width()) * 0.5));
    return field;
}

}  // namespace

// The base gets no textures of its own; construct() supplies the look.
BuyDriverBonusButton::BuyDriverBonusButton(std::string bonusID, int price, Value parameters)
    : Button(nullptr, nullptr, nullptr, nullptr, {}, std::move(bonusID), std::move(parameters)), _price(price) {}

void BuyDriverBonusButton::construct() {
    Button::construct();
    ButtonFactory::dress(*this);

    const auto face = make<Sprite>();
    const auto left = face->addChild(imageOf(ButtonFactory::MEDIUM));
    const auto right = face->addChild(imageOf("btn_maly_green"));
    right->setX(left->width() + gap);
    // Both bounds are read after the right plate has moved, so pricePlate.x already includes the
    // left plate and the gap.
    const Rectangle plate = left->bounds();
    const Rectangle pricePlate = right->bounds();

    const auto icon = face->addChild(imageOf(DriverBonuses::getBonusTextureName(buttonID)));
    icon->setPosition(plate.x + iconX, (toInt32(plate.height) - toInt32(icon->height())) >> 1);
    const auto gem = face->addChild(imageOf("ico_ruby"));
    gem->setPosition(pricePlate.x + half(pricePlate.width - gem->width()), gemY);

    // The description, when there is one, goes right under the title, and the two are centred together.
    const double textX = icon->x() + icon->width() + gap;
    // The space from the icon to the plate's right edge: with a plate 200 wide and an icon 40
    // wide, the text starts at 50 and may take 150.
    const double textWidth = plate.width - icon->width() - 2 * gap;
    const auto title = addCentred(*face, GFont::_getFontStyleSmallWhite(), DriverBonuses::getBonusShortTitle(buttonID),
                                  textX, textWidth);
    const auto price =
        addCentred(*face, GFont::_getFontStyleCurrencyRuby(22), std::to_string(_price), pricePlate.x, pricePlate.width);
    // The price stands on the plate's bottom edge, below the gem near the top.
    price->setY(pricePlate.height - price->height());

    const std::string text = DriverBonuses::getBonusSpecialDescription(buttonID);
    if (text.empty()) {
        title->setY((toInt32(plate.height) - toInt32(title->height())) >> 1);
    } else {
        const auto description = addCentred(*face, GFont::_getFontStyleSmallestWhite(), text, textX, textWidth);
        // A plate 60 high with a title of 20 and a description of 14 leaves 26, so the title goes
        // to 13 and the description to 33.
        title->setY((toInt32(plate.height) - toInt32(description->height()) - toInt32(title->height())) >> 1);
        description->setY(title->y() + title->height());
    }
    setIcon(face);
}

}  // namespace trx
