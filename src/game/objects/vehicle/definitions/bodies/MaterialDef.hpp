/*
 * Lets a physics material be set, loaded and stored as part of a vehicle's record.
 */
#pragma once

#include "platform/physics/Shape.hpp"

namespace trx {

class Value;

/// A part's material: `elasticity`, `dynamicFriction`, `staticFriction`, `density` and `rollingFriction`.
struct MaterialDef : physics::Material {
    // All five are plain doubles, so arguments in the wrong order still compile.
    void setValues(double elasticity, double dynamicFriction, double staticFriction, double density,
                   double rollingFriction) {
        *this = {{elasticity, dynamicFriction, staticFriction, density, rollingFriction}};
    }
    physics::Material getPhysicsMaterial() const { return *this; }

    void loadFromObject(const Value& bag);
    Value toStored() const;
};

}  // namespace trx
