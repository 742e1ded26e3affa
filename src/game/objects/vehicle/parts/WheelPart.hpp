#pragma once

#include "game/objects/vehicle/parts/TouchedBodies.hpp"
#include "game/objects/vehicle/parts/VehiclePartWithShapes.hpp"

namespace trx {

class WheelDef;

class WheelPart : public VehiclePartWithShapes {
public:
    static constexpr int untracked = -1;

    explicit WheelPart(std::shared_ptr<const WheelDef> wheelDef);

    const WheelDef& wheelDef() const;

    /// Whether it touches anything at all. Always false while it is untracked.
    bool isOnGround() const { return _touched.any(); }
    /// Its place among the rotor's wheels. Contacts are tracked while it has one.
    int onGroundStatusIndex() const { return _onGroundStatusIndex; }
    void setOnGroundStatusIndex(int index);

    int particleEmitterIndex = -1;

protected:
    void createFilter() override;
    void handleBeginContact(const physics::Contact& contact) override { _touched.begin(contact.body2); }
    void handleEndContact(const physics::Contact& contact) override { _touched.end(contact.body2); }
    void onDispose() override;

private:
    TouchedBodies _touched;
    int _onGroundStatusIndex = untracked;
};

}  // namespace trx
