/*
 * Serves vehicle definitions from compiled tables and keeps the list of ids that the editor shows.
 * A look-up tries the cache, then finds the table row by id, wipes the store of that id, opens a
 * definition on it and lets the row's function fill it. The rows also decide which stores may be
 * wiped and which ids are added to a stored list. Saved content that could not be built is set
 * aside before its store is cleared.
 */
#include "game/objects/vehicle/definitions/VehicleDefinitionBank.hpp"

#include "game/gameSetup/vehicles/VehiclePresets.hpp"
#include "game/objects/vehicle/definitions/bodies/BodyDef.hpp"
#include "game/objects/vehicle/definitions/bodies/WheelDef.hpp"
#include "game/objects/vehicle/definitions/vehicles/PremadeVehicles.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/utils/Tables.hpp"
#include "kelve/utils/datastructure/DataStorage.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Numbers.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace trx {

namespace {

using Filler = VehicleDef& (*)(VehicleDef&);

// A gold variant has no row of its own: one row holds the base id and both functions.
struct Premade {
    std::string_view id;
    Filler plain;
    Filler gold;
};

// A table class fits here only if it offers both functions with Filler's signature.
template <class Table>
constexpr Premade premade(std::string_view id) {
    return {id, Table::getDefinition, Table::getGoldDefinition};
}

using V = VehiclePresets;

// In the order in which the editor lists them.
constexpr Premade premades[] = {
    premade<Mustang>(V::MUSTANG), premade<Motorbike>(V::MOTORBIKE),
    premade<Buggy>(V::BUGGY),     premade<Dragster>(V::DRAGSTER),
    premade<Atm>(V::ATV),         premade<MonsterTruck>(V::MONSTER_TRUCK),
    premade<Truck>(V::TRUCK),     premade<Train>(V::TRAIN),
    premade<Tractor>(V::TRACTOR),
};

// Null means that the id has no table, and the callers below rely on it to leave such ids alone.
Filler fillerOf(std::string_view id) {
    const Premade* found = findRow(premades, V::baseOf(id));
    if (!found) return nullptr;
    return V::isGold(id) ? found->gold : found->plain;
}

/// Far beyond any wheel of the tables, whose vehicles are a few hundred units long.
constexpr double largestRadius = 1000;

/// What keeps a part from being built as its record says, or nothing.
std::string faultOf(const VehiclePartDefinitionWithShapes& part, bool picturesLoaded) {
    for (const auto& shape : part.shapes) {
        const auto* circle = dynamic_cast<const CircleDef*>(shape.get());
        // Written as a negated range so that NaN fails too, as it compares false with everything.
        // A radius of 1000 passes, while 0 and 1000.5 are faults.
        if (circle && !(circle->radius > 0 && circle->radius <= largestRadius)) {
            return fmt::format("gives \"{}\" a circle of radius {}", part.objectID, toText(circle->radius));
        }
    }
    if (picturesLoaded && !AAssets::getTexture(part.textureName)) {
        return fmt::format("gives \"{}\" the picture \"{}\", which the game does not have", part.objectID,
                           part.textureName);
    }
    return {};
}

/// What makes a saved definition unfit to build, or nothing. Its pictures are looked for once they are loaded.
std::string faultOf(const VehicleDef& definition) {
    if (!definition.initializedFromSave()) return "is not a finished vehicle definition";
    if (definition.bodies().empty()) return "is a vehicle definition without bodies";
    // Without an assets instance the pictures count as not loaded: radii are still checked,
    // picture names are not.
    const bool picturesLoaded = AAssets::getInstance() && AAssets::getInstance()->loaded();
    for (const auto& body : definition.bodies()) {
        if (std::string fault = faultOf(*body, picturesLoaded); !fault.empty()) return fault;
    }
    for (const auto& wheel : definition.wheels()) {
        if (std::string fault = faultOf(*wheel, picturesLoaded); !fault.empty()) return fault;
    }
    return {};
}

/// Only ids with a table: the others may come from a save file, and drivers' stores have the same prefix.
/// A saved definition gives way to the table's in any case; one that could not be built is told and kept.
void wipeStoredDefinition(std::string_view id) {
    if (!fillerOf(id)) return;
    DataStorage saved("d_" + std::string(id));
    if (!saved.keys().empty()) {
        // Taken before the temporary VehicleDef opens the same store, so that the content is kept
        // as it was found. That temporary is destroyed before the body of the inner if runs.
        const Value content = saved.toStored().toPlain();
        if (const std::string fault = faultOf(VehicleDef(std::string(id))); !fault.empty()) {
            saved.keepAllAside(fault, content);
        }
    }
    saved.clearData();
}

}  // namespace

VehicleDefinitionBank::VehicleDefinitionBank() {
    if (existingSingleton<VehicleDefinitionBank>()) {
        throw Error("VehicleDefinitionBank is already instantiated. use getInstance method.");
    }
    _dataStorage.typeVerification = false;
    _dataStorage.addDefaultValue(VEHICLES, {});

    // Must be read before resetVehicleList(), which puts an empty list under the same key.
    const Value stored = _dataStorage.stored(VEHICLES).toPlain();
    resetVehicleList();
    if (stored.isList()) {
        takeUpStoredList(stored);
    } else {
        if (!stored.isNone()) {
            // None only means that nothing was stored yet, so just a value of the wrong type is
            // set aside.
            _dataStorage.keepAside(VEHICLES, stored, "a list of vehicle ids", "the catalogue's vehicles are listed");
        }
        // On the very first start the list is the catalogue's, and the stored one stays empty.
        _vehicles = std::make_shared<StoredList<std::string>>();
        for (const auto& id : VehiclePresets::list()) _vehicles->emplace_back(id);
    }
}

// The nine rows are walked once per suffix, which gives eighteen ids.
std::vector<std::string> VehicleDefinitionBank::premadeIDs() {
    std::vector<std::string> ids;
    for (const std::string_view suffix : {std::string_view(), V::goldSuffix}) {
        for (const Premade& vehicle : premades) ids.push_back(std::string(vehicle.id).append(suffix));
    }
    return ids;
}

// Needs `_vehicles` to be empty at the start, because its size is then compared with the stored
// list's. Duplicates and ids without a table stay listed as stored.
void VehicleDefinitionBank::takeUpStoredList(const Value& stored) {
    for (const Value& id : stored.items()) {
        if (id.isText()) _vehicles->push_back(id.text());
    }
    // If one of three entries is not text, two are taken up, 2 differs from 3, and the whole
    // stored list is set aside.
    if (_vehicles->size() != stored.items().size()) {
        _dataStorage.keepAside(VEHICLES, stored, "a list of vehicle ids", "only its ids are listed");
    }
    // Table ids that the stored list lacks go to its end, so a newly added vehicle shows up in an
    // old list too.
    for (std::string& id : premadeIDs()) {
        if (std::ranges::count(*_vehicles, id) == 0) _vehicles->push_back(std::move(id));
    }
}

std::shared_ptr<VehicleDef> VehicleDefinitionBank::getExistingVehicleDef(std::string_view vehicleID) {
    if (const auto cached = _cachedDefinitions.find(vehicleID); cached != _cachedDefinitions.end()) {
        return cached->second;
    }
    const Filler fill = fillerOf(vehicleID);
    if (!fill) return nullptr;
    // Must come before the constructor, which would take up whatever the store still held.
    wipeStoredDefinition(vehicleID);
    auto definition = std::make_shared<VehicleDef>(std::string(vehicleID));
    fill(*definition);
    _cachedDefinitions.emplace(vehicleID, definition);
    return definition;
}

// Does nothing for an id that is not cached, even if its store holds data. The data must be
// cleared before dispose() lets go of the store. Callers that still hold the definition are left
// with an empty one.
void VehicleDefinitionBank::deleteVehicle(std::string_view vehicleID) {
    const auto cached = _cachedDefinitions.find(vehicleID);
    if (cached == _cachedDefinitions.end()) return;
    cached->second->clearData();
    cached->second->dispose();
    _cachedDefinitions.erase(cached);
}

// Callers that still hold a definition keep it with its records, but the next look-up builds a
// separate object.
void VehicleDefinitionBank::resetVehicleDefinitions() {
    for (const std::string& id : *_vehicles) {
        wipeStoredDefinition(id);
        _cachedDefinitions.erase(id);
    }
}

// Replaces the list instead of emptying it, so a reference from vehicles() must not be kept across
// this call.
void VehicleDefinitionBank::resetVehicleList() {
    _vehicles = std::make_shared<StoredList<std::string>>();
    _dataStorage.set(VEHICLES, Value::shared(_vehicles));
}

// Covers the list of ids only; each definition is saved by its own saveData().
void VehicleDefinitionBank::saveData() {
    _dataStorage.flushData();
}

}  // namespace trx
