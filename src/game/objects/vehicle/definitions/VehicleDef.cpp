/*
 * Holds a vehicle's definition as live lists of records and shares those same lists with a data
 * store, so that edits to the records need no copying back. The constructor registers the
 * defaults, then either rebuilds the records from saved data or starts with empty ones. Tank
 * volume and fuel rates have no member of their own and live in the store alone. After dispose()
 * there is no store: writes are dropped and the numbers read as their defaults.
 */
#include "game/objects/vehicle/definitions/VehicleDef.hpp"

#include "kelve/utils/datastructure/DataStorage.hpp"

#include <algorithm>

namespace trx {

namespace {

constexpr double defaultTankVolume = 3;
constexpr double defaultFuelRate = 0.2;
constexpr double defaultIdleFuelRate = 0.1;

// A bag that is none still yields a record, with its default values, because RecordFields treats
// anything but a map as empty.
template <class Record>
std::shared_ptr<Record> recordFrom(const Value& bag) {
    auto record = std::make_shared<Record>();
    record->loadFromObject(bag);
    return record;
}

template <class Record>
std::shared_ptr<VehicleDef::List<Record>> listFrom(const Value& bags) {
    auto list = std::make_shared<VehicleDef::List<Record>>();
    if (!bags.isList()) return list;
    for (const Value& bag : bags.items()) {
        if (!bag.isNone()) list->push_back(recordFrom<Record>(bag));
    }
    return list;
}

// Ids are not kept unique, so the first match wins; no match gives null.
template <class Record>
std::shared_ptr<Record> recordWithID(const VehicleDef::List<Record>& list, std::string_view id) {
    const auto found = std::ranges::find(list, id, &Record::objectID);
    return found == list.end() ? nullptr : *found;
}

}  // namespace

// Self may be const or not, so that lookups and changes share one walk. The order matters to the
// lookups by id, where an earlier list wins. A new kind of list needs an entry both here and among
// the constructor's keys.
template <class Self, class Visitor>
void VehicleDef::forEachList(Self& self, Visitor visit) {
    visit(BODIES, self._bodies);
    visit(WHEELS, self._wheels);
    visit(DISTANCE_JOINTS, self._distanceJoints);
    visit(LINE_JOINTS, self._lineJoints);
    visit(PIVOT_JOINTS, self._pivotJoints);
    visit(WELD_JOINTS, self._weldJoints);
    visit(ANGLE_JOINTS, self._angleJoints);
    visit(MOTOR_JOINTS, self._motorJoints);
}

VehicleDef::VehicleDef(std::string vehicleUniqueID)
    : _vehicleUniqueID(std::move(vehicleUniqueID)),
      _dataStorage(std::make_unique<DataStorage>("d_" + _vehicleUniqueID)) {
    _dataStorage->typeVerification = false;
    _dataStorage->addProperty(INITIALIZED, false);
    for (const char* key : {BODIES, WHEELS, DISTANCE_JOINTS, LINE_JOINTS, MOTOR_JOINTS, PIVOT_JOINTS, WELD_JOINTS,
                            ANGLE_JOINTS, EXHAUST, ROTOR}) {
        _dataStorage->addDefaultValue(key, {});
    }
    _dataStorage->addProperty(FUEL_TANK_VOLUME, defaultTankVolume);
    _dataStorage->addProperty(FUEL_PER_SIM_TICK, defaultFuelRate);
    _dataStorage->addProperty(IDLE_FUEL_PER_SIM_TICK, defaultIdleFuelRate);

    // The flag was registered as false above, so it reads true only if the store already held it
    // from an earlier definition with this id.
    if (initialized()) {
        rebuildFromStore();
    } else {
        reset();
    }
    store(INITIALIZED, true);
}

VehicleDef::~VehicleDef() = default;

bool VehicleDef::initialized() const {
    return _dataStorage && _dataStorage->flag(INITIALIZED);
}

void VehicleDef::rebuildFromStore() {
    // Plain copies, since the store may still hold the live records of another definition of this id.
    const auto stored = [this](const char* key) { return _dataStorage->stored(key).toPlain(); };
    setExhaust(recordFrom<ExhaustDefinition>(stored(EXHAUST)));
    setRotor(recordFrom<RotorDefinition>(stored(ROTOR)));
    forEachList(*this, [&]<class Record>(const char* key, std::shared_ptr<List<Record>>& list) {
        list = listFrom<Record>(stored(key));
        // Replaces the stored bags by a reference to the live list, so that later edits reach the
        // store.
        store(key, Value::shared(list));
    });
    _initializedFromSave = true;
}

// Makes new lists instead of clearing the old ones, so whoever still shares an old list keeps its
// contents. The tank volume and the fuel rates are not reset.
void VehicleDef::reset() {
    forEachList(*this, [this]<class Records>(const char* key, std::shared_ptr<Records>& list) {
        list = std::make_shared<Records>();
        store(key, Value::shared(list));
    });
    setExhaust(std::make_shared<ExhaustDefinition>());
    setRotor(std::make_shared<RotorDefinition>());
}

// Does nothing once dispose() has dropped the store, which lets reset() and the setters run
// without one.
void VehicleDef::store(std::string_view key, Value value) {
    if (_dataStorage) _dataStorage->set(key, std::move(value));
}

double VehicleDef::storedNumber(std::string_view key, double fallback) const {
    return _dataStorage ? _dataStorage->number(key) : fallback;
}

void VehicleDef::setExhaust(std::shared_ptr<ExhaustDefinition> exhaust) {
    _exhaust = std::move(exhaust);
    store(EXHAUST, Value::shared(_exhaust));
}

void VehicleDef::setRotor(std::shared_ptr<RotorDefinition> rotor) {
    _rotor = std::move(rotor);
    store(ROTOR, Value::shared(_rotor));
}

double VehicleDef::fuelTankVolume() const {
    return storedNumber(FUEL_TANK_VOLUME, defaultTankVolume);
}

void VehicleDef::setFuelTankVolume(double volume) {
    store(FUEL_TANK_VOLUME, volume);
}

double VehicleDef::fuelConsumptionPerSimTick() const {
    return storedNumber(FUEL_PER_SIM_TICK, defaultFuelRate);
}

void VehicleDef::setFuelConsumptionPerSimTick(double rate) {
    store(FUEL_PER_SIM_TICK, rate);
}

double VehicleDef::idleFuelConsumptionPerSimTick() const {
    return storedNumber(IDLE_FUEL_PER_SIM_TICK, defaultIdleFuelRate);
}

void VehicleDef::setIdleFuelConsumptionPerSimTick(double rate) {
    store(IDLE_FUEL_PER_SIM_TICK, rate);
}

// Bodies are searched first, so a body hides a wheel with the same id.
std::shared_ptr<VehiclePartDefinitionWithShapes> VehicleDef::getPartDefWithShapeFromID(std::string_view id) const {
    if (auto body = recordWithID(*_bodies, id)) return body;
    return recordWithID(*_wheels, id);
}

std::shared_ptr<VehiclePartDefinition> VehicleDef::getPartDefWFromID(std::string_view id) const {
    if (_exhaust && _exhaust->objectID == id) return _exhaust;
    if (_rotor && _rotor->objectID == id) return _rotor;
    std::shared_ptr<VehiclePartDefinition> found;
    forEachList(*this, [&](const char*, const auto& list) {
        // The check keeps the first hit; without it, a later list with no match would overwrite it
        // with null.
        if (!found) found = recordWithID(*list, id);
    });
    return found;
}

// Searches the lists only, so the exhaust and the rotor cannot be removed this way. One record
// goes per call, even if others share its id, and the result keeps it alive. The store shares the
// list and so loses the record too.
std::shared_ptr<VehiclePartDefinition> VehicleDef::removePartDefWFromID(std::string_view id) {
    std::shared_ptr<VehiclePartDefinition> removed;
    forEachList(*this, [&](const char*, const auto& list) {
        if (removed) return;
        removed = recordWithID(*list, id);
        if (removed) list->erase(std::find(list->begin(), list->end(), removed));
    });
    return removed;
}

void VehicleDef::removePartDef(const VehiclePartDefinition& part) {
    forEachList(*this, [&](const char*, const auto& list) {
        // Compares addresses, not ids, so another record with the same id stays. If the list was
        // the last owner, the record dies here and the caller's reference must not be used again.
        std::erase_if(*list, [&](const auto& record) { return record.get() == &part; });
    });
}

// Lists bodies before wheels and drops empty ids; joints, exhaust and rotor are not included, and
// duplicates stay.
std::vector<std::string> VehicleDef::getIDs() const {
    std::vector<std::string> ids;
    for (const auto& body : *_bodies) ids.push_back(body->objectID);
    for (const auto& wheel : *_wheels) ids.push_back(wheel->objectID);
    std::erase(ids, "");
    return ids;
}

void VehicleDef::saveData() {
    if (_dataStorage) _dataStorage->flushData();
}

// Clears the store only; the records held here stay as they are.
void VehicleDef::clearData() {
    if (_dataStorage) _dataStorage->clearData();
}

void VehicleDef::dispose() {
    // The store goes first, so that the reset below cannot overwrite its data with empty lists.
    // The reset still leaves valid lists behind, which the lookups dereference without a check.
    _dataStorage = nullptr;
    reset();
}

}  // namespace trx
