/*
 * Fills a vehicle's card in the carousel from whichever kind of record the list holds. initialize
 * builds the pictures once, and commitData then turns a vehicle or a spacer into the same Card, so
 * that showVehicle alone decides how locked and unlocked look.
 */
#include "game/display/ui/vehicleSelect/VehicleSelectItemRenderer.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/vehicleSelect/VehicleListBreak.hpp"
#include "game/gameSetup/vehicles/VehicleProperties.hpp"

namespace trx {

void VehicleSelectItemRenderer::initialize() {
    CardItemRenderer::initialize();
    _garage = imageOf("garage_vehicle_bg");
    buildCard(GFont::_getFontStyleMediumGold(), _garage);
    // Added after the card is built, so that it lies over the vehicle.
    _padlock = itemsGroup()->addChild(imageOf("btn_ico_lock"));
    centerAt(*_padlock, middle());
}

void VehicleSelectItemRenderer::commitData() {
    if (const auto* record = data<VehicleProperties*>()) {
        // The list holds pointers and data gives a pointer to one, hence the two stars.
        const VehicleProperties& vehicle = **record;
        showVehicle({vehicle.name, vehicle.previewTextureName, vehicle.coinPrice, vehicle.locked()});
    } else if (const auto* spacer = data<VehicleListBreak>()) {
        showVehicle({spacer->name, spacer->previewTextureName, spacer->coinPrice, spacer->locked, true});
    } else {
        showNoItem();
        // The padlock belongs to this class and not to the base card, so it is hidden here.
        _padlock->setVisible(false);
        _title->_setText("placeholder");
    }
}

void VehicleSelectItemRenderer::showVehicle(const Card& card) {
    showCard(card);
    _garage->setColor(tintFor(card.locked));
    _padlock->setVisible(card.locked);
    showInfo(card.locked ? std::to_string(card.coinPrice) : "", card.locked);
}

}  // namespace trx
