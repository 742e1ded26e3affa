#pragma once

#include "game/display/ui/vehicleEdit/panels/PartField.hpp"

namespace trx {

class VehiclePartDefinition;

/// The rows of one part, from the top. They point into the record.
struct PartForm {
    PartFields fields;
    /// For a body or a wheel: how many rows stand above the button that opens the shapes editor.
    std::optional<std::size_t> shapesButtonAt;
};

/// Empty for a kind of record that the editor has no form for.
PartForm formOf(VehiclePartDefinition& part);

}  // namespace trx
