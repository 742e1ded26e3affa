/*
 * Converts record fields to and from the values of a bag. Each overload picks one function for
 * storing and one for loading and hands both to carry(), which alone decides the direction.
 * Points, materials and shapes are bags of their own, so their records are stored and loaded in
 * turn by the same mechanism.
 */
#include "game/objects/vehicle/definitions/RecordFields.hpp"

#include "game/objects/vehicle/definitions/bodies/VehiclePartDefinitionWithShapes.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Strings.hpp"

namespace trx {

namespace {

// A flag counts as 0 or 1 and blank text as 0, but text that is no number gives NaN, so "abc" does
// not pass for a zero.
double numberOf(const Value& value) {
    if (value.isNone() || value.isFlag()) return value.flag();
    if (!value.isText()) return value.number(NAN);
    return trimmed(value.text()).empty() ? 0 : parseNumber(value.text()).value_or(NAN);
}

std::string textOf(const Value& value) {
    if (value.isFlag()) return value.flag() ? "true" : "false";
    return value.isNumber() ? toText(value.number()) : value.text();
}

Value storedText(const std::string& text) {
    return text.empty() ? Value() : Value(text);
}

// Works on its own copy of the record, so what the bag lacks comes from the record passed in: the
// present field for loading in place, a default one for a fresh start.
template <class Record>
Record loaded(Record record, const Value& bag) {
    record.loadFromObject(bag);
    return record;
}

PointDef freshPoint(const Value& bag) {
    return loaded(PointDef(), bag);
}

template <class Item, class Store>
Value storedList(const std::vector<Item>& items, Store store) {
    ValueList list;
    for (const Item& item : items) list.push_back(store(item));
    return Value::list(std::move(list));
}

template <class Load>
auto loadedList(const Value& list, Load load) {
    std::vector<decltype(load(list))> items;
    // A key that is present but holds no list therefore empties the field, unlike a missing key,
    // which leaves it alone.
    if (!list.isList()) return items;
    for (const Value& item : list.items()) items.push_back(load(item));
    return items;
}

constexpr auto plain = [](auto field) { return Value(field); };
constexpr auto asBag = [](const auto& record) { return record.toStored(); };

}  // namespace

template <class Field, class Store, class Load>
void RecordFields::carry(std::string_view key, Field& field, Store store, Load load) {
    if (!_loading) {
        _bag.set(key, store(field));
    } else if (const Value* value = _bag.members().find(key)) {
        field = load(*value);
    }
}

void RecordFields::operator()(std::string_view key, bool& flag) {
    carry(key, flag, plain, [](const Value& value) { return value.truthy(); });
}

void RecordFields::operator()(std::string_view key, double& number) {
    carry(key, number, plain, numberOf);
}

void RecordFields::operator()(std::string_view key, int& number) {
    carry(key, number, plain, [](const Value& value) { return toInt32(numberOf(value)); });
}

void RecordFields::operator()(std::string_view key, std::string& text) {
    carry(key, text, storedText, textOf);
}

void RecordFields::operator()(std::string_view key, PointDef& point) {
    // A point at (3, 4) loaded from a bag with only an x of 7 becomes (7, 4) here, and (7, 0)
    // through wholePoint().
    carry(key, point, asBag, [&](const Value& bag) { return loaded(point, bag); });
}

void RecordFields::operator()(std::string_view key, MaterialDef& material) {
    carry(key, material, asBag, [&](const Value& bag) { return loaded(material, bag); });
}

void RecordFields::wholePoint(std::string_view key, PointDef& point) {
    carry(key, point, asBag, freshPoint);
}

void RecordFields::operator()(std::string_view key, std::vector<std::string>& texts) {
    // Empty texts are stored as none but keep their place, so the list does not get shorter.
    const auto store = [](const auto& all) { return storedList(all, storedText); };
    carry(key, texts, store, [](const Value& list) { return loadedList(list, textOf); });
}

void RecordFields::operator()(std::string_view key, std::vector<PointDef>& points) {
    const auto store = [](const auto& all) { return storedList(all, asBag); };
    carry(key, points, store, [](const Value& list) { return loadedList(list, freshPoint); });
}

void RecordFields::operator()(std::string_view key, std::vector<std::shared_ptr<GeometryDefinition>>& shapes) {
    // Entries are dereferenced unchecked, so the list must hold no null shapes.
    const auto store = [](const auto& all) { return storedList(all, [](const auto& one) { return one->toStored(); }); };
    carry(key, shapes, store, VehiclePartDefinitionWithShapes::getShapeDefinitionsFromObject);
}

}  // namespace trx
