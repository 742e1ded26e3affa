/*
 * Hooks into Chipmunk's collision callbacks to filter pairs, set their friction and bounce, and
 * record what touched. Before each solve, beforeSolving() decides whether a pair collides and
 * notes where; afterSolving() adds up the impulses. Each pair has one Touch, kept across steps,
 * whose flags tell report() what to announce. The order is beginStep(), then beginSubStep() before
 * each sub-step, then report().
 */
#include "platform/physics/internal/ContactTracker.hpp"

#include "platform/physics/internal/Native.hpp"

#include <algorithm>

namespace trx::physics {

namespace {

constexpr double slowestSlip = 2;      // units a second; below it static friction holds
constexpr double slowestRebound = 20;  // units a second; below it nothing bounces

Body& bodyOf(const cpShape* collider) {
    return *static_cast<Body*>(collider->body->userData);
}

const Shape& shapeOf(const cpShape* collider) {
    // The userData holds the index itself, not an address, so it has to match the shape's place in
    // shapes().
    return bodyOf(collider).shapes()[reinterpret_cast<std::size_t>(collider->userData)];
}

double geometricMean(double a, double b) {
    const double product = a * b;
    // Gives zero when either value is not positive or the product is unusable; 1 and 4 give 2.
    return a > 0 && b > 0 && usable(product) ? std::sqrt(product) : 0;
}

/// Of the second body against the first, at a contact point.
Point relativeVelocity(const cpArbiter& arbiter, const cpContact& point) {
    const cpBody& a = *arbiter.body_a;
    const cpBody& b = *arbiter.body_b;
    // A point at offset r on a body spinning at w moves at perp(r) * w on top of the body's own
    // velocity.
    return toPoint(b.v) + toPoint(cpvperp(point.r2)) * b.w - toPoint(a.v) - toPoint(cpvperp(point.r1)) * a.w;
}

void combineMaterials(cpArbiter& arbiter, const Material& a, const Material& b) {
    const Point normal = toPoint(arbiter.n);
    double slip = 0, approach = 0;
    for (const cpContact& point : std::span(arbiter.contacts, arbiter.count)) {
        const Point velocity = relativeVelocity(arbiter, point);
        slip = std::max(slip, std::abs(normal.cross(velocity)));
        // The normal points from the first body to the second, so closing in gives a negative dot
        // product. The fastest contact point decides for the whole pair.
        approach = std::max(approach, -normal.dot(velocity));
    }
    arbiter.u = slip < slowestSlip ? geometricMean(a.staticFriction, b.staticFriction)
                                   : geometricMean(a.dynamicFriction, b.dynamicFriction);
    // Above 1, a bounce would give back more speed than it took.
    const double elasticity = std::min((a.elasticity + b.elasticity) / 2, 1.0);
    // An elasticity of 0.5 bounces at an approach of 50, which rebounds at 25, but not at 30,
    // which would give 15. This lets bodies come to rest.
    arbiter.e = elasticity * approach >= slowestRebound ? elasticity : 0;
}

/// Works against the relative spin where a circle rolls. Returns the angular impulse given to the second body.
double applyRollingFriction(cpArbiter& arbiter, double normalImpulse) {
    const Shape& shape1 = shapeOf(arbiter.a);
    const Shape& shape2 = shapeOf(arbiter.b);
    cpBody& a = *arbiter.body_a;
    cpBody& b = *arbiter.body_b;
    const bool rolls = shape1.kind == Shape::Kind::Circle || shape2.kind == Shape::Kind::Circle;
    const double most = geometricMean(shape1.material.rollingFriction, shape2.material.rollingFriction) * normalImpulse;
    // With both inverse inertias zero, neither body can turn and the division below would be by
    // zero.
    if (!rolls || !(most > 0) || a.i_inv + b.i_inv == 0) return 0;

    // Unclamped, this impulse makes both spins equal, so friction cannot reverse the rolling. A
    // circle with w = 4 and an inverse inertia of 1 on fixed ground needs 4; if the limit is 0.5,
    // it keeps 3.5.
    const double impulse = std::clamp((a.w - b.w) / (a.i_inv + b.i_inv), -most, most);
    a.w -= impulse * a.i_inv;
    b.w += impulse * b.i_inv;
    return impulse;
}

}  // namespace

void ContactTracker::attachTo(cpSpace& space) {
    cpCollisionHandler& handler = *cpSpaceAddDefaultCollisionHandler(&space);
    // Chipmunk keeps this raw pointer, so the tracker must stay at the same address while the
    // space steps.
    handler.userData = this;
    handler.preSolveFunc = [](cpArbiter* arbiter, cpSpace*, void* self) -> cpBool {
        return static_cast<ContactTracker*>(self)->beforeSolving(*arbiter);
    };
    handler.postSolveFunc = [](cpArbiter* arbiter, cpSpace*, void* self) {
        static_cast<ContactTracker*>(self)->afterSolving(*arbiter);
    };
}

int ContactTracker::numListeners() const {
    return static_cast<int>(std::ranges::count_if(_listeners, [](const Listener& each) { return !!each.callback; }));
}

void ContactTracker::beginStep() {
    // Dropped here and not while reporting, because send() holds references into the list.
    std::erase_if(_listeners, [](const Listener& listener) { return !listener.callback; });
    for (Touch& touch : _touches) {
        touch.contact.impulse = {};
        touch.contact.angularImpulse = 0;
    }
}

void ContactTracker::beginSubStep() {
    // Whatever the coming sub-step does not see again stays false, and after the last sub-step
    // that means the contact has ended.
    for (Touch& touch : _touches) touch.current = false;
}

// Runs for each touching pair in each sub-step. Returning false lets the shapes pass through each
// other, and Chipmunk then skips afterSolving() and discards the contact points, so a sensor's
// place must be noted here.
bool ContactTracker::beforeSolving(cpArbiter& arbiter) {
    const Shape& a = shapeOf(arbiter.a);
    const Shape& b = shapeOf(arbiter.b);
    if (a.sensor || b.sensor) {
        if (a.filter.senses(b.filter)) notePlace(arbiter, true);
        return false;
    }
    // Without a movable body there is nothing to solve.
    if (!a.filter.collidesWith(b.filter) || arbiter.body_a->m_inv + arbiter.body_b->m_inv == 0) return false;
    combineMaterials(arbiter, a.material, b.material);
    notePlace(arbiter, false);
    return true;
}

void ContactTracker::afterSolving(cpArbiter& arbiter) {
    double normalImpulse = 0, frictionImpulse = 0;
    for (const cpContact& point : std::span(arbiter.contacts, arbiter.count)) {
        normalImpulse += point.jnAcc;
        frictionImpulse += point.jtAcc;
    }
    Touch& touch = touchOf(arbiter);
    // The touch orders its shapes by hashid, the arbiter as it likes. Where they differ, the
    // impulse on the arbiter's second body belongs to the touch's first and changes sign.
    const double sign = touch.shape1 == arbiter.a->hashid ? 1 : -1;
    // Turns normal and friction parts into world directions: with a normal of (0,1), a normal
    // impulse of 3 becomes (0,3).
    touch.contact.impulse += toPoint(cpvrotate(arbiter.n, {normalImpulse, frictionImpulse})) * sign;
    touch.contact.angularImpulse += applyRollingFriction(arbiter, normalImpulse) * sign;
}

ContactTracker::Touch& ContactTracker::touchOf(const cpArbiter& arbiter) {
    const cpShape* first = arbiter.a;
    const cpShape* second = arbiter.b;
    // Fixes the order, so that a pair finds its touch whichever way the arbiter lists it.
    if (first->hashid > second->hashid) std::swap(first, second);
    for (Touch& touch : _touches) {
        if (touch.shape1 == first->hashid && touch.shape2 == second->hashid) return touch;
    }
    Body* body1 = &bodyOf(first);
    Body* body2 = &bodyOf(second);
    // May move the whole vector, so references to other touches do not outlast this call.
    return _touches.emplace_back(Touch{first->hashid, second->hashid, body1, body2, Contact{body1, body2}});
}

void ContactTracker::notePlace(const cpArbiter& arbiter, bool sensor) {
    Touch& touch = touchOf(arbiter);
    touch.current = true;
    Contact& contact = touch.contact;
    contact.sensor = sensor;
    contact.normal = toPoint(arbiter.n) * (touch.shape1 == arbiter.a->hashid ? 1 : -1);
    contact.pointCount = arbiter.count;
    for (int i = 0; i < arbiter.count; ++i) {
        const cpContact& point = arbiter.contacts[i];
        // The two surfaces overlap or stand slightly apart; the midpoint between them is reported.
        contact.points[i] =
            (toPoint(cpvadd(arbiter.body_a->p, point.r1)) + toPoint(cpvadd(arbiter.body_b->p, point.r2))) / 2;
    }
}

void ContactTracker::report(const Space& space) {
    // By index and with the flag set first: a handler may throw, or dispose the space and so empty the list.
    const auto present = [&](const Touch& touch) {
        return touch.body1->space() == &space && touch.body2->space() == &space;
    };
    for (std::size_t i = 0; i < _touches.size(); ++i) {
        Touch& touch = _touches[i];
        // A contact that came and went between two sub-steps still gets its begin here, and its
        // end in the last loop. One whose body has already left is dropped unreported.
        if (touch.begun || !present(touch)) continue;
        touch.begun = true;
        send(ContactPhase::Begin, touch.contact);
    }
    for (std::size_t i = 0; i < _touches.size(); ++i) {
        const Touch& touch = _touches[i];
        if (touch.begun && touch.current && present(touch)) send(ContactPhase::Ongoing, touch.contact);
    }
    for (std::size_t i = 0; i < _touches.size(); ++i) {
        Touch& touch = _touches[i];
        if (!touch.begun || (touch.current && present(touch))) continue;
        touch.begun = false;
        send(ContactPhase::End, touch.contact);
    }
    std::erase_if(_touches, [](const Touch& touch) { return !touch.begun; });
}

// Takes the contact by value, because a handler may dispose the space and destroy the touch it
// came from.
void ContactTracker::send(ContactPhase phase, Contact contact) const {
    const Contact mirrored = contact.swapped();
    if (phase != ContactPhase::Ongoing) {
        const auto signal = phase == ContactPhase::Begin ? &Body::contactBegan : &Body::contactEnded;
        (contact.body1->*signal).dispatch(contact);
        (contact.body2->*signal).dispatch(mirrored);
    }
    if (contact.sensor) return;
    // The count is fixed beforehand, so a listener added by a callback does not hear of this
    // contact.
    for (std::size_t i = 0, count = _listeners.size(); i < count; ++i) {
        const Listener& listener = _listeners[i];
        if (listener.phase != phase) continue;
        if (contact.body1->hasTag(listener.tag1) && contact.body2->hasTag(listener.tag2)) {
            // A pair that matches both ways round is reported once, unmirrored.
            listener.callback(contact);
        } else if (contact.body2->hasTag(listener.tag1) && contact.body1->hasTag(listener.tag2)) {
            listener.callback(mirrored);
        }
    }
}

}  // namespace trx::physics
