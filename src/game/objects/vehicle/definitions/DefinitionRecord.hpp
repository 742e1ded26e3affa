#pragma once

#include "platform/core/Value.hpp"

namespace trx {

class RecordFields;

/// A piece of a vehicle's definition that can lie in a store. Records check nothing. A text that was never set is
/// empty, and is stored as none.
class DefinitionRecord : public Storable {
public:
    /// Takes every field that the bag has a key for, converting as needed, and keeps the others.
    void loadFromObject(const Value& bag);
    Value toStored() const final;

protected:
    /// Names the record's fields once, for both directions. Overrides call their base first.
    virtual void listFields(RecordFields& field) = 0;
};

using IVehiclePartDefinition = DefinitionRecord;

}  // namespace trx
