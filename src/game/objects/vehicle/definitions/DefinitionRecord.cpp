/*
 * Runs loading and storing through the same virtual field list, so that a field named there once
 * has the same key both ways.
 */
#include "game/objects/vehicle/definitions/DefinitionRecord.hpp"

#include "game/objects/vehicle/definitions/RecordFields.hpp"

namespace trx {

void DefinitionRecord::loadFromObject(const Value& bag) {
    RecordFields fields = RecordFields::loading(bag);
    listFields(fields);
}

Value DefinitionRecord::toStored() const {
    RecordFields fields = RecordFields::storing();
    const_cast<DefinitionRecord*>(this)->listFields(fields);  // storing only reads them
    return fields.bag();
}

}  // namespace trx
