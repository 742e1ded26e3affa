/*
 * Loads one driver's saved record, cleans its bonus slots and joins the bought bonuses to the
 * driver's defaults. getCachedDriverData() hands loadDriver() to the cache; it opens the store,
 * fills in defaults, tidies the slots and then announces the record. Slots are keyed by decimal
 * text and numbered on from the default bonuses, so listing and tidying them both need the
 * driver's preset.
 */
#include "game/gameData/DriverData.hpp"

#include "game/gameData/CachedById.hpp"
#include "game/gameSetup/drivers/DriverBonuses.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "kelve/utils/datastructure/SavedNumber.hpp"

namespace trx {

DriverData& DriverData::getCachedDriverData(std::string_view driverID) {
    return cachedRecord(driverID, &DriverData::loadDriver);
}

void DriverData::loadDriver(std::string_view driverID) {
    DataStorage& store = open("d_", driverID);
    addWholeNumber(store, SKUSENOSTI, 0);
    addWholeNumber(store, LAST_REWARDED_LEVEL, 1, {.least = 1});
    store.addDefaultValue(KUPENE_VYLEPSENIA, {});
    store.dropUnless(KUPENE_VYLEPSENIA, Value::Kind::Map);
    // Relies on the map check above, and comes before the signal so that listeners see tidied
    // slots.
    tidyBonusSlots();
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
    // With blanks included, a bonus's position is its slot number: two defaults and a maxBonuses
    // of 5 add slots 2, 3 and 4.
    for (int slot = static_cast<int>(bonuses.size()); slot < driver->maxBonuses; ++slot) {
        std::string bought = getPurchaseBonus(slot);
        if (includeBlankSlots || !bought.empty()) bonuses.push_back(std::move(bought));
    }
    return bonuses;
}

/// Drops unknown bonuses and closes the gaps: a purchase fills the slot after the number held, whatever is in it.
void DriverData::tidyBonusSlots() {
    const Value slots = read(KUPENE_VYLEPSENIA);
    if (!slots.isMap() || !DriverPresets::exists(_id)) return;

    const Driver& driver = *DriverPresets::getDriver(_id);
    const auto isBoughtSlot = [&](const std::string& slot) {
        // Compares texts, so "2" can name a slot but "02" cannot.
        for (auto index = driver.defaultBonuses().size(); index < static_cast<std::size_t>(driver.maxBonuses); ++index)
            if (slot == std::to_string(index)) return true;
        return false;
    };
    for (const auto& [slot, bonus] : slots.members()) {
        if (!isBoughtSlot(slot) || !bonus.isText() || !DriverBonuses::exists(bonus.text())) {
            _store->keepAside(std::string(KUPENE_VYLEPSENIA) + "." + slot, bonus,
                              "a known bonus in one of the driver's slots", "it is left out");
        }
    }

    // Collected before the clear, which empties the very map that getAllBonuses() reads. With one
    // known default, a blank slot 1 and a known bonus in slot 2, held has two entries and the
    // bonus moves to slot 1.
    std::vector<std::string> held = getAllBonuses(false);
    std::erase_if(held, [](const std::string& bonus) { return !DriverBonuses::exists(bonus); });
    slots.members().clear();
    for (auto slot = driver.defaultBonuses().size(); slot < held.size(); ++slot) {
        slots.members().set(std::to_string(slot), held[slot]);
    }
}

}  // namespace trx
