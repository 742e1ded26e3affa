#pragma once

#include "game/objects/vehicle/parts/TouchedBodies.hpp"
#include "game/objects/vehicle/parts/WheelEmitterObject.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

namespace trx {

namespace physics {
class Space;
}

class VehicleRig;
class WheelPart;

/// Follows the contacts of a rig's two driven wheels and of its driver's head with the terrain, and plays the impacts.
class VehicleContacts {
public:
    struct DrivenWheel {
        bool onGround() const { return touched.any(); }

        Ref<WheelPart> part;  ///< null if the rig has too few motors
        TouchedBodies touched;
        WheelEmitterObject emitter;
    };

    /// Starts over with a new rig. Without `particles` the emitters are never active; all else is the same.
    void listenTo(const VehicleRig& rig, physics::Space& space, bool particles);
    /// What is known stays as it is. May be called from a contact report.
    void stopListening() { _listeners.cancelCallbacks(); }
    /// Stops listening, and has no wheels any more.
    void forgetRig();

    /// The wheels of the first two motors: front and rear on the selectable vehicles.
    const DrivenWheel& wheel1() const { return _wheels[0]; }
    const DrivenWheel& wheel2() const { return _wheels[1]; }
    bool bothOnGround() const { return wheel1().onGround() && wheel2().onGround(); }

    /// Both are sent inside the physics step; this one with the impact of each new contact while both wheels are down.
    Signal<double> landed;
    Signal<> headHit;

private:
    void track(DrivenWheel& wheel, physics::ContactTag tag, physics::Space& space);
    void touchDown(DrivenWheel& wheel, const physics::Contact& contact);

    Owner _listeners;
    std::array<DrivenWheel, 2> _wheels;
    bool _particles = true;
};

}  // namespace trx
