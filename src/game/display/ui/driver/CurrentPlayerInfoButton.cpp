/*
 * Starts with the current driver's data and passes on the new data whenever the player's driver
 * changes.
 */
#include "game/display/ui/driver/CurrentPlayerInfoButton.hpp"

#include "game/gameData/PlayerData.hpp"

namespace trx {

CurrentPlayerInfoButton::CurrentPlayerInfoButton() : DriverInfoButton(&PlayerData::current().currentDriverData()) {}

void CurrentPlayerInfoButton::construct() {
    DriverInfoButton::construct();
    // Added after the base is constructed, so a change finds the button built.
    PlayerData::current().onDriverChanged_Sig.add(
        this, [this](PlayerData& player) { setDriverData(&player.currentDriverData()); });
}

}  // namespace trx
