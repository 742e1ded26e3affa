#pragma once

#include "platform/core/Callback.hpp"
#include "platform/core/Object.hpp"
#include "platform/physics/Contact.hpp"

#include <memory>
#include <vector>

namespace trx::physics {

class Joint;

/// A simulated world, made by make<Space>(gravity). Bodies and joints join it through their setSpace(). Disposing it
/// takes them all out, without further reports. The same calls always give the same motion, bit for bit.
class Space final : public Object {
public:
    explicit Space(Point gravity = {});
    ~Space() override;

    /// In units per second squared.
    Point gravity() const;
    void setGravity(Point gravity);

    /// A static body at the origin, for joints that hold on to the world. It is not among bodies().
    Body& world() const { return *_world; }
    /// In no particular order.
    const std::vector<Ref<Body>>& bodies() const { return _bodies; }
    const std::vector<Ref<Joint>>& joints() const { return _joints; }

    /// Reports the collisions between a carrier of `tag1` and a carrier of `tag2`, until the callback's owner ends or
    /// cancels its callbacks. Sensor overlaps reach only the bodies' own signals.
    void listen(ContactPhase phase, ContactTag tag1, ContactTag tag2, Callback<const Contact&> callback);
    int numListeners() const;

    /// Advances by `seconds` in short equal sub-steps, then delivers the contact reports: all begins, all ongoing
    /// ones, all ends. Their handlers may do anything but step again. The solver takes at least `iterations` rounds,
    /// and never fewer than the joints need.
    void step(double seconds, int iterations = 0);

    /// The simulation's side of the space; only this module knows the type.
    struct Native;
    Native& native() const { return *_native; }

protected:
    void construct() override;
    void onDispose() override;

private:
    friend class Body;
    friend class Joint;

    void subStep(double seconds);

    std::unique_ptr<Native> _native;
    Ref<Body> _world;
    std::vector<Ref<Body>> _bodies;
    std::vector<Ref<Joint>> _joints;
    bool _stepping = false;
};

}  // namespace trx::physics
