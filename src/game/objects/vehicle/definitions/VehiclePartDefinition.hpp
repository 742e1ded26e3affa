#pragma once

#include "game/objects/vehicle/definitions/DefinitionRecord.hpp"

namespace trx {

/// A part, a joint, the rotor or the exhaust. They refer to one another only by id.
class VehiclePartDefinition : public IVehiclePartDefinition {
public:
    std::string objectID;

protected:
    void listFields(RecordFields& field) override;
};

}  // namespace trx
