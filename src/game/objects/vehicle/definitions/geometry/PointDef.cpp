/*
 * Stores a point as a map of x and y, and loads it by the same two keys.
 */
#include "game/objects/vehicle/definitions/geometry/PointDef.hpp"

#include "game/objects/vehicle/definitions/RecordFields.hpp"

namespace trx {

void PointDef::loadFromObject(const Value& bag) {
    RecordFields field = RecordFields::loading(bag);
    field("x", x);
    field("y", y);
}

Value PointDef::toStored() const {
    return Value::map({{"x", x}, {"y", y}});
}

}  // namespace trx
