#pragma once

#include "game/objects/vehicle/parts/VehiclePartWithShapes.hpp"

namespace trx {

class BodyDef;

/// A limb that collides with the vehicle itself. Only the editor makes such records.
class DriverBodyPart : public VehiclePartWithShapes {
public:
    explicit DriverBodyPart(std::shared_ptr<const BodyDef> bodyDef);

    const BodyDef& bodyDef() const;

protected:
    void createFilter() override;
};

}  // namespace trx
