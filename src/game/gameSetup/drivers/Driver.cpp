/*
 * Keeps a driver's prices and lock state in step with the user record. Prices give the lock state
 * to begin with, and a saved one then replaces it. The constructor already takes this path, so the
 * record must be available before a driver is made.
 */
#include "game/gameSetup/drivers/Driver.hpp"

#include "game/gameData/UserData.hpp"

namespace trx {

namespace {
constexpr const char* lockedKey = "locked";
}

Driver::Driver(std::string ID, std::string analyticsName, std::string name, std::string headTextureName,
               std::string bodyTextureName, std::string armTextureName, int maxBonuses, int coinPrice, int gemsPrice)
    : ID(std::move(ID)),
      name(std::move(name)),
      analyticsName(std::move(analyticsName)),
      headTextureName(std::move(headTextureName)),
      bodyTextureName(std::move(bodyTextureName)),
      armTextureName(std::move(armTextureName)),
      maxBonuses(maxBonuses) {
    overridePrices(coinPrice, gemsPrice);
}

void Driver::setLocked(bool locked) {
    _locked = locked;
    savePropertyToPlayerData(ID, lockedKey, locked);
}

void Driver::overridePrices(int coins, int gems) {
    coinPrice = coins;
    gemsPrice = gems;
    // This has to come before loadSavedData(), which passes it on as the fallback. A driver with 0
    // coins and 250 gems starts locked, one with 0 and 0 starts unlocked.
    _locked = coins != 0 || gems != 0;
    loadSavedData();
}

void Driver::loadSavedData() {
    _locked = getSavedPlayerData(ID)[lockedKey].flag(_locked);
}

Value Driver::getSavedPlayerData(std::string_view playerID) {
    return UserData::current().getDriverDataObject(playerID);
}

void Driver::savePlayerData() {
    UserData::current().savePlayerData();
}

void Driver::savePropertyToPlayerData(std::string_view playerID, std::string_view propertyName, const Value& value) {
    // The value is set before the save, so that the save includes it.
    getSavedPlayerData(playerID).set(propertyName, value);
    savePlayerData();
}

}  // namespace trx
