#include "game/gameData/DriverData.hpp"

#include "game/gameData/CachedById.hpp"
#include "game/gameSetup/drivers/DriverBonuses.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"

#include <algorithm>

namespace trx {

DriverData& DriverData::getCachedDriverData(std::string_view driverID) {
    return cachedById<DriverData>(driverID, [&] {
        auto record = std::make_unique<DriverData>();
        record->loadDriver(driverID);
        return record;
    });
}

void DriverData::loadDriver(std::string_view driverID) {
    DataStorage& store = open("d_", driverID);
    store.addProperty(SKUSENOSTI, 0);
    store.addProperty(LAST_REWARDED_LEVEL, 1);
    store.addDefaultValue(KUPENE_VYLEPSENIA, {});
    store.dropUnless(KUPENE_VYLEPSENIA, Value::Kind::Map);
    dropUnknownBonuses();
    _onLoaded.dispatch(*this);
}

std::string DriverData::getPurchaseBonus(int index) const {
    return read(KUPENE_VYLEPSENIA)[std::to_string(index)].text();
}

void DriverData::setPurchaseBonus(int index, std::string_view bonus) {
    writeMember(KUPENE_VYLEPSENIA, std::to_string(index), bonus);
}

std::vector<std::string> DriverData::getAllBonuses(bool includeBlankSlots) const {
    const Driver* driver = DriverPresets::getDriver(_id);
    if (!driver) return {};

    std::vector<std::string> bonuses = driver->defaultBonuses();
    for (int slot = static_cast<int>(bonuses.size()); slot < driver->maxBonuses; ++slot) {
        std::string bought = getPurchaseBonus(slot);
        if (includeBlankSlots || !bought.empty()) bonuses.push_back(std::move(bought));
    }
    return bonuses;
}

/// The sound ones move up, because a purchase fills the slot after the last one held and would overwrite it otherwise.
void DriverData::dropUnknownBonuses() {
    const Value slots = read(KUPENE_VYLEPSENIA);
    const auto isSound = [](const auto& slot) { return DriverBonuses::exists(slot.second.text()); };
    if (!slots.isMap() || std::ranges::all_of(slots.members(), isSound) || !DriverPresets::exists(_id)) return;

    std::vector<std::string> held = getAllBonuses(false);
    std::erase_if(held, [](const std::string& bonus) { return !DriverBonuses::exists(bonus); });
    slots.members().clear();
    for (auto slot = DriverPresets::getDriver(_id)->defaultBonuses().size(); slot < held.size(); ++slot) {
        slots.members().set(std::to_string(slot), held[slot]);
    }
}

}  // namespace trx
