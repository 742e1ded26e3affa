/*
 * Drives a Chipmunk space in equal sub-steps and breaks overloaded joints between them. Contacts
 * are gathered by the tracker during the sub-steps and reported once the last is over, when
 * Chipmunk no longer locks the space and handlers may change it. The stepping flag stays set
 * throughout, so a handler that calls step() gets an error.
 */
#include "platform/physics/Space.hpp"

#include "platform/core/Errors.hpp"
#include "platform/physics/internal/Native.hpp"
#include "platform/runtime/QuietOutput.hpp"

#include <algorithm>

namespace trx::physics {

namespace {

constexpr double subStepsPerSecond = 160;  // at least
constexpr double longestStep = 1;          // seconds
constexpr int leastIterations = 20;
constexpr double speedKeptPerSecond = 0.985;
constexpr double allowedOverlap = 0.2;
constexpr double overlapKept = 0.7;  // per overlapPeriod
constexpr double overlapPeriod = 0.025;

/// A library built with its assertions says so on stdout when it makes its first space.
cpSpace* newSpaceQuietly() {
    const QuietStdout quiet;
    return cpSpaceNew();
}

// Clears the flag even when a handler throws, so that the space can be stepped again.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : _flag(flag) { _flag = true; }
    ~FlagScope() { _flag = false; }

private:
    bool& _flag;
};

}  // namespace

Space::Space(Point gravity) : _native(std::make_unique<Native>()) {
    cpSpace* space = _native->space = newSpaceQuietly();
    cpSpaceSetDamping(space, speedKeptPerSecond);
    cpSpaceSetCollisionSlop(space, allowedOverlap);
    // Chipmunk wants the share of overlap left after a whole second: 0.7 over 40 periods of 0.025
    // s, about 6e-7.
    cpSpaceSetCollisionBias(space, std::pow(overlapKept, 1 / overlapPeriod));
    _native->contacts.attachTo(*space);
    setGravity(gravity);
}

Space::~Space() {
    cpSpaceFree(_native->space);
}

void Space::construct() {
    Object::construct();
    _world = make<Body>(BodyType::Static);
    _world->setSpace(this);
}

void Space::onDispose() {
    // Empties the member before the loop, so changes to it while the joints leave cannot disturb
    // the iteration.
    for (Joint* joint : std::exchange(_joints, {})) joint->setSpace(nullptr);
    for (Body* body : std::exchange(_bodies, {})) body->setSpace(nullptr);
    _world->dispose();
    _native->contacts.clear();
    Object::onDispose();
}

Point Space::gravity() const {
    return toPoint(cpSpaceGetGravity(_native->space));
}

void Space::setGravity(Point gravity) {
    if (usable(gravity)) cpSpaceSetGravity(_native->space, toNative(gravity));
}

void Space::listen(ContactPhase phase, ContactTag tag1, ContactTag tag2, Callback<const Contact&> callback) {
    _native->contacts.listen({phase, tag1, tag2, std::move(callback)});
}

int Space::numListeners() const {
    return _native->contacts.numListeners();
}

void Space::step(double seconds, int iterations) {
    if (_stepping) throw StateError("[Space] cannot step from inside a step.");
    // Written this way round, the test also turns away NaN.
    if (!(seconds > 0) || disposed()) return;
    const FlagScope stepping(_stepping);

    seconds = std::min(seconds, longestStep);
    // A step of 1/60 s gives 2.67, so three sub-steps. The small deduction keeps a product that
    // rounds to just above 16 from becoming 17, and would turn a minute step into none without the
    // lower bound of 1.
    const int subSteps = std::max(1, static_cast<int>(std::ceil(seconds * subStepsPerSecond - 1e-9)));
    _native->stepSeconds = seconds;
    cpSpaceSetIterations(_native->space, std::max(iterations, leastIterations));
    for (Joint* joint : _joints) joint->native().synchronise();

    _native->contacts.beginStep();
    for (int i = 0; i < subSteps; ++i) subStep(seconds / subSteps);
    _native->contacts.report(*this);
}

void Space::subStep(double seconds) {
    _native->contacts.beginSubStep();
    cpSpaceStep(_native->space, seconds);

    // Counts down, so that a joint leaving the list does not shift those still to be visited.
    for (std::size_t i = _joints.size(); i-- > 0;) {
        Joint& joint = *_joints[i];
        Joint::Native& native = joint.native();
        // A joint that is not in the simulation, such as one already broken, has no constraint
        // space and is skipped.
        if (!joint.settings.breakUnderForce || !native.constraint.space || !native.solver.overloaded()) continue;
        joint.active = false;
        native.detach();
        if (joint.removeOnBreak) joint.setSpace(nullptr);
    }
}

}  // namespace trx::physics
