#pragma once

#include "game/objects/vehicle/parts/VehiclePartWithShapes.hpp"

namespace trx {

class BodyDef;

/// A chassis, a trailer or a limb. Its record's physics group decides what it collides with and which tag it carries.
class VehicleBodyPart : public VehiclePartWithShapes {
public:
    explicit VehicleBodyPart(std::shared_ptr<const BodyDef> bodyDef);

    const BodyDef& bodyDef() const;

protected:
    void createFilter() override;
    void createConstraint() override;
};

}  // namespace trx
