#pragma once

#include "game/objects/vehicle/definitions/bodies/MaterialDef.hpp"
#include "game/objects/vehicle/definitions/geometry/PointDef.hpp"
#include "platform/ui/NumericStepper.hpp"

#include <variant>

namespace trx {

/// Where a text field's choices come from. With any but None it is edited with a pick list.
enum class Choices { None, ShapedParts, PhysicsGroups };

/// One row of a part's form, bound to a field of a record. The field's type decides the kind of row.
struct PartField {
    const char* caption;
    const char* propertyID;
    std::variant<std::string*, bool*, double*, int*, PointDef*, MaterialDef*> value;
    /// For numbers and points.
    std::optional<ui::NumberRange> range{};
    Choices choices = Choices::None;
};

using PartFields = std::vector<PartField>;

}  // namespace trx
