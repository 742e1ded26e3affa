/*
 * Runs each joint as a Chipmunk constraint of a custom class, whose callbacks lead to the joint's
 * own solver. synchronise() adds or removes the constraint to match the joint's state. In a step
 * the library then calls prepare(), which collects the rows from describe(), followed by the warm
 * start and the iterations. setSpace() only detaches and updates the lists, so a joint doesn't act
 * until synchronise() has run.
 */
#include "platform/physics/Joint.hpp"

#include "platform/physics/internal/Native.hpp"

// Has C linkage so that it binds to the library's own function.
extern "C" void cpConstraintInit(cpConstraint* constraint, const cpConstraintClass* kind, cpBody* a, cpBody* b);

namespace trx::physics {

namespace {

Joint::Native& nativeOf(cpConstraint* constraint) {
    return *static_cast<Joint::Native*>(constraint->userData);
}

constexpr cpConstraintClass jointClass{
    .preStep = [](cpConstraint* constraint, double seconds) { nativeOf(constraint).prepare(seconds); },
    .applyCachedImpulse = [](cpConstraint* constraint, double scale) { nativeOf(constraint).solver.warmStart(scale); },
    .applyImpulse = [](cpConstraint* constraint, double) { nativeOf(constraint).solver.iterate(); },
    .getImpulse = [](cpConstraint*) { return 0.0; },  // only the library's own getter asks, which we never call
};

}  // namespace

void Joint::Native::synchronise() {
    const Body& body1 = joint.body1();
    const Body& body2 = joint.body2();
    // With no dynamic body both inverse masses are 0, and there is nothing to solve.
    const bool movable = body1.type() == BodyType::Dynamic || body2.type() == BodyType::Dynamic;
    const bool together = joint._space && body1.space() == joint._space && body2.space() == joint._space;
    if (!joint.active || !together || !movable || &body1 == &body2) return detach();

    if (!constraint.space) {
        cpConstraintInit(&constraint, &jointClass, &body1.native().body, &body2.native().body);
        // Must follow the init call, which clears it, and precede the first step, whose callbacks
        // read it. The solver is reset so that impulses from an earlier stay aren't applied again.
        constraint.userData = this;
        solver.reset();
        cpSpaceAddConstraint(joint._space->native().space, &constraint);
    }
    constraint.collideBodies = joint.collideBodies;
}

void Joint::Native::detach() {
    // Does nothing if the constraint is in no space, so it may be called repeatedly.
    if (constraint.space) cpSpaceRemoveConstraint(constraint.space, &constraint);
}

void Joint::Native::prepare(double subStepSeconds) {
    JointRows rows(joint.body1(), joint.body2());
    joint.describe(rows);
    solver.prepare(rows, joint.settings, *constraint.a, *constraint.b, subStepSeconds,
                   joint._space->native().stepSeconds);
}

Joint::Joint(Body& body1, Body& body2) : _body1(&body1), _body2(&body2), _native(std::make_unique<Native>(*this)) {}

Joint::~Joint() = default;

void Joint::onDispose() {
    setSpace(nullptr);
    Object::onDispose();
}

void Joint::setSpace(Space* space) {
    if (disposed() || (space && space->disposed())) space = nullptr;
    if (space == _space) return;
    _native->detach();
    if (_space) std::erase(_space->_joints, this);
    _space = space;
    if (_space) _space->_joints.push_back(this);
}

double Joint::error() const {
    // Built afresh from the current poses, so the error can also be read outside a space.
    JointRows rows(*_body1, *_body2);
    describe(rows);
    return rows.visibleError();
}

}  // namespace trx::physics
