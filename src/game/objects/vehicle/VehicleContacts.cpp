/*
 * Turns raw contact reports into what the vehicle needs: which driven wheel touches the terrain,
 * data for its particle emitter, impact sounds, and the landing and head signals. listenTo finds
 * the wheels and subscribes handlers that write into the two wheel slots until the listeners are
 * cancelled. A wheel counts as grounded for as long as it touches at least one terrain body.
 */
#include "game/objects/vehicle/VehicleContacts.hpp"

#include "game/objects/vehicle/VehicleRig.hpp"
#include "game/objects/vehicle/definitions/bodies/WheelDef.hpp"
#include "game/objects/vehicle/parts/MotorPart.hpp"
#include "game/objects/vehicle/parts/WheelPart.hpp"
#include "game/physx/CollisionConstants.hpp"
#include "game/utils/sound/SoundHelper.hpp"
#include "platform/physics/Space.hpp"

namespace trx {

namespace {

using physics::Contact;
using physics::ContactPhase;

constexpr physics::ContactTag terrain = CollisionConstants::TERRAIN_CB_TYPE;
constexpr std::array wheelTags{CollisionConstants::WHEEL_1_CB_TYPE, CollisionConstants::WHEEL_2_CB_TYPE};

constexpr double audibleImpact = 800;
constexpr double fullVolumeImpact = 1000;
constexpr double bigImpact = 1600;

void playImpact(double impact) {
    // 900 plays a small sound at 0.9, 1600 is still a small one, and more than that plays the big
    // one at 1; 800 or less is silent.
    if (impact > bigImpact) {
        SoundHelper::play("interactionBig1", 1, "interactionBig1");
    } else if (impact > audibleImpact) {
        SoundHelper::playRandomAdvanced(impact / fullVolumeImpact, "o_playSoundCollision",
                                        {"interactionSmall1", "interactionSmall2"});
    }
}

double radiusOf(const WheelDef& wheel) {
    // Only the first shape counts; without one, or if it is not a circle, the radius is 0.
    const auto* circle = wheel.shapes.empty() ? nullptr : dynamic_cast<const CircleDef*>(wheel.shapes.front().get());
    return circle ? circle->radius : 0;
}

void describe(WheelEmitterObject& emitter, const Contact& contact) {
    // The listeners name the terrain first and the wheel's tag second, so body1 is the terrain and
    // body2 the wheel.
    emitter.wheelVelocity = contact.body2->velocity();
    emitter.angularVelocity = contact.body2->angularVelocity();
    emitter.contactPoint = contact.points.front();
    emitter.contactNormal = contact.normal;
    emitter.contactAngle = std::atan2(contact.normal.y, contact.normal.x);
}

}  // namespace

void VehicleContacts::listenTo(const VehicleRig& rig, physics::Space& space, bool particles) {
    forgetRig();
    _particles = particles;
    space.listen(ContactPhase::Begin, terrain, CollisionConstants::HEAD_CB_TYPE,
                 {&_listeners, [this] { headHit.dispatch(); }});

    std::size_t found = 0;
    for (const MotorPart* motor : rig.motorParts()) {
        auto* part = dynamic_cast<WheelPart*>(motor->controlledPart());
        // Slots count wheels and not motors: a motor on another kind of part is passed over and
        // takes none.
        if (!part || found == _wheels.size()) continue;
        _wheels[found].part = part;
        track(_wheels[found], wheelTags[found], space);
        ++found;
    }
}

void VehicleContacts::forgetRig() {
    // Handlers hold references to the slots, so they are cancelled before the slots are cleared.
    stopListening();
    _wheels = {};
}

void VehicleContacts::track(DrivenWheel& wheel, physics::ContactTag tag, physics::Space& space) {
    wheel.emitter.wheelRadius = radiusOf(wheel.part->wheelDef());
    wheel.part->body()->addTag(tag);
    const auto on = [&](ContactPhase phase, auto handler) {
        space.listen(phase, terrain, tag, {&_listeners, handler});
    };

    on(ContactPhase::Begin, [this, &wheel](const Contact& contact) { touchDown(wheel, contact); });
    on(ContactPhase::Ongoing, [&wheel](const Contact& contact) { describe(wheel.emitter, contact); });
    on(ContactPhase::End, [&wheel](const Contact& contact) {
        wheel.touched.end(contact.body1);
        // A wheel across two terrain bodies stays grounded when it leaves one; its emitter stops
        // with the last.
        if (!wheel.onGround()) wheel.emitter.active = false;
    });
}

void VehicleContacts::touchDown(DrivenWheel& wheel, const Contact& contact) {
    playImpact(contact.impact());
    // Recorded before bothOnGround() is asked, or the touch that brings the second wheel down
    // would not count as a landing.
    wheel.touched.begin(contact.body1);
    wheel.emitter.active = _particles;
    if (bothOnGround()) landed.dispatch(contact.impact());
}

}  // namespace trx
