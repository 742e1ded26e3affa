/*
 * Serves the values of one named store, with defaults behind them. The constructor takes the
 * store's map from Stores; set() changes that map, and flushing and clearing go back to Stores
 * under the same id. _keys lists stored keys and keys with a default, so methods that add or drop
 * an entry have to keep it in step. Values of an unexpected kind are handed to Stores for keeping
 * before they are removed here.
 */
#include "kelve/utils/datastructure/DataStorage.hpp"

#include "platform/core/Errors.hpp"
#include "platform/storage/Stores.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace trx {

namespace {

// set() compares these names to decide whether two values have the same type, so they matter
// beyond the error texts. A nested DataStorage counts as a type of its own; other references share
// one name.
std::string_view classOf(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::None: return "null";
        case Value::Kind::Flag: return "[class Boolean]";
        case Value::Kind::Number: return "[class Number]";
        case Value::Kind::Text: return "[class String]";
        case Value::Kind::List: return "[class Array]";
        case Value::Kind::Map: return "[class Object]";
        case Value::Kind::Reference: break;
    }
    return value.get<DataStorage>() ? "[class DataStorage]" : "[class Reference]";
}

std::string_view kindName(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::None: return "nothing";
        case Value::Kind::Flag: return "a flag";
        case Value::Kind::Number: return "a number";
        case Value::Kind::Text: return "a text";
        case Value::Kind::List: return "a list";
        case Value::Kind::Map: return "a map";
        case Value::Kind::Reference: break;
    }
    return "an object";
}

bool isEmptyContainer(const Value& value) {
    return (value.isList() && value.items().empty()) || (value.isMap() && value.members().empty());
}

}  // namespace

// Lists the keys already in the store, so that values() and clearEmptyObjects() cover data from
// earlier runs.
DataStorage::DataStorage(std::string shObjID) : _id(std::move(shObjID)), _data(Stores::getInstance().data(_id)) {
    for (const auto& [key, value] : _data.members()) _keys.push_back(key);
}

void DataStorage::flushChangedStores() {
    Stores::getInstance().flushChanged();
}

Value DataStorage::get(std::string_view key) {
    // The order is stored value, default copied into the store, then default handed out without
    // storing it. The last case serves defaults that fillWithDefault() declines, such as maps.
    if (isStored(key) || fillWithDefault(key)) return stored(key);
    if (hasDefaultValue(key)) return getDefaultValue(key);
    throw ArgumentError(
        fmt::format("[DataStorage] property {} doesn't exist and default value was not specified!", key));
}

void DataStorage::set(std::string_view key, Value value) {
    const Value& old = _data[key];
    // A key without a value accepts any allowed type and is listed now. Afterwards its type is
    // fixed while typeVerification is on: replacing the number 3 by the text "3" throws, but
    // setting none is accepted.
    if (old.isNone()) {
        requireAllowed(value);
        listKey(key);
    } else if (typeVerification && !value.isNone() && classOf(old) != classOf(value)) {
        throw ArgumentError(
            fmt::format("[DataStorage] you're trying to set '{}'s value of type {} to a new value of type {}", key,
                        classOf(old), classOf(value)));
    }
    _data.set(key, std::move(value));
}

bool DataStorage::has(std::string_view key) const {
    // A default is enough, so true does not mean that something is stored. A default of none
    // counts as no default.
    return !_data[key].isNone() || !getDefaultValue(key).isNone();
}

// The default, if there is one, stays, so get() can still answer for the key.
bool DataStorage::remove(std::string_view key) {
    const std::string name(key);  // `key` may view the very entry that goes
    std::erase(_keys, name);
    return _data.members().erase(name);
}

ValueList DataStorage::values() const {
    ValueList values;
    for (const std::string& key : _keys) values.push_back(stored(key));
    return values;
}

// Dispatches by method name. "hasProperty" without arguments is false, "print" does nothing and
// returns an empty value, and other names throw.
Value DataStorage::call(std::string_view name, const ValueList& arguments) const {
    if (name == "hasProperty") return !arguments.empty() && has(arguments.front().text());
    if (name == "print") return {};
    throw ArgumentError(fmt::format("[DataStorage]  {} doesn't implented Function", name));
}

void DataStorage::flushData() {
    Stores::getInstance().flush(_id);
}

void DataStorage::clearData() {
    Stores::getInstance().clear(_id);
    _keys.clear();
    // The defaults outlive the clearing and get() still answers for them, so their keys are listed
    // again.
    for (const auto& [key, value] : _defaults) _keys.push_back(key);
}

void DataStorage::clearEmptyObjects() {
    // Walks a copy, because remove() erases from _keys during the loop. has() comes first since
    // get() throws for a listed key without value or default.
    for (const std::string& key : std::vector(_keys)) {
        if (has(key) && isEmptyContainer(get(key))) remove(key);
    }
}

void DataStorage::addDefaultValue(std::string_view propertyName, Value value) {
    requireAllowed(value);
    _defaults.set(propertyName, std::move(value));
    listKey(propertyName);
}

Value DataStorage::getDefaultValue(std::string_view propertyName) const {
    const Value* value = _defaults.find(propertyName);
    return value ? *value : Value();
}

// Returns whether a value was put into the store. Flags, numbers, texts and lists are stored; a
// nested DataStorage first fills in its own defaults and is then stored itself. No default, a map
// or another reference gives false.
bool DataStorage::fillWithDefault(std::string_view propertyName, bool clearNonDefaults) {
    if (!initializeWithDefaultWhenUndefined) return false;
    const Value value = getDefaultValue(propertyName);
    if (auto* nested = value.get<DataStorage>()) {
        nested->fillWithDefaults(clearNonDefaults);
    } else if (value.isNone() || value.isMap() || value.kind() == Value::Kind::Reference) {
        return false;
    }
    // A list is rebuilt from its items, so that adding to the stored list later does not change
    // the default.
    _data.set(propertyName, value.isList() ? Value::list(value.items()) : value);
    return true;
}

void DataStorage::fillWithDefaults(bool clearNonDefaults) {
    // Clearing has to come first, or it would wipe the defaults just filled in. The flag is also
    // passed on to nested stores.
    if (clearNonDefaults) clearData();
    for (const auto& [key, value] : _defaults) fillWithDefault(key, clearNonDefaults);
}

bool DataStorage::isClassAllowed(const Value& object) const {
    // With typeVerification on, the one kind of reference accepted is a DataStorage; plain values,
    // lists and maps pass.
    return !typeVerification || object.kind() != Value::Kind::Reference || object.get<DataStorage>();
}

void DataStorage::dropUnless(std::string_view key, Value::Kind kind) {
    // An absent key is left alone, so this can run before the first value is set.
    if (isStored(key) && _data[key].kind() != kind) setAside(key, kindName(kind));
}

void DataStorage::setAside(std::string_view key, std::string_view expected, std::string_view outcome) {
    if (!isStored(key)) return;
    // The value is handed over before it is erased below, as afterwards it could no longer be read
    // from here. None is not worth keeping.
    if (const Value& value = _data[key]; !value.isNone()) {
        Stores::getInstance().keepAside(_id, std::string(key), value, expected, outcome);
    }
    // With a default, only the stored value goes and the key stays listed, so the next get() falls
    // back to the default. Without one, remove() drops the key from the list too.
    if (hasDefaultValue(key)) {
        _data.members().erase(key);
    } else {
        remove(key);
    }
}

void DataStorage::dropUnlessOneOf(std::string_view key, const ValueList& choices, std::string_view expected) {
    // Compares by value: with the choices 1, 2 and 3, a stored 4 is set aside while a stored 2
    // stays.
    if (isStored(key) && std::ranges::count(choices, _data[key]) == 0) setAside(key, expected);
}

void DataStorage::keepAside(std::string_view path, const Value& value, std::string_view expected,
                            std::string_view outcome) const {
    Stores::getInstance().keepAside(_id, std::string(path), value, expected, outcome);
}

void DataStorage::keepAllAside(std::string_view fault, const Value& content) const {
    Stores::getInstance().keepStoreAside(_id, content, fault);
}

void DataStorage::addProperty(std::string_view key, const Value& defaultValue) {
    // The default must be in place before the check, so that setAside() keeps the key listed. With
    // a default of 2 and a stored text "high", the text is set aside and get() returns 2.
    addDefaultValue(key, defaultValue);
    dropUnless(key, defaultValue.kind());
}

void DataStorage::dispose() {
    // Takes a fresh map instead of emptying the old one, so the content held by Stores is not
    // erased through this object.
    _data = Value::map();
    _defaults.clear();
    _keys.clear();
}

void DataStorage::requireAllowed(const Value& value) const {
    if (!isClassAllowed(value))
        throw ArgumentError(fmt::format("[DataStorage] type {} is not allowed.", classOf(value)));
}

void DataStorage::listKey(std::string_view key) {
    // Keeps each key once, in the order of its first listing, which is also the order of values().
    if (std::ranges::find(_keys, key) == _keys.end()) _keys.emplace_back(key);
}

}  // namespace trx
