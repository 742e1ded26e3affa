#pragma once

#include "platform/physics/Body.hpp"
#include "platform/physics/Joint.hpp"
#include "platform/physics/Space.hpp"
#include "platform/physics/internal/ContactTracker.hpp"
#include "platform/physics/internal/JointSolver.hpp"

#include <chipmunk/chipmunk.h>
// The structures need the public header before them.
#include <chipmunk/chipmunk_structs.h>

#include <vector>

// What the public classes hold of the library. It aborts on input that it dislikes, so they check everything first.

namespace trx::physics {

inline cpVect toNative(Point point) {
    return {point.x, point.y};
}

inline Point toPoint(cpVect vector) {
    return {vector.x, vector.y};
}

/// Finite, and small enough to be squared and summed without harm.
inline bool usable(double value) {
    return std::abs(value) < 1e15;
}

inline bool usable(Point point) {
    return usable(point.x) && usable(point.y);
}

struct Body::Native {
    /// Gives the simulation the body's shape of that index, which must be the next one.
    void addCollider(const Shape& shape);
    void removeColliders();

    cpBody body;                      // its user data is the Body
    std::vector<cpShape*> colliders;  // while in a space, one per shape (null if invalid); user data is the index
};

struct Joint::Native {
    explicit Native(Joint& joint) : joint(joint) {}

    /// Hands the joint to the simulation or takes it back, as its state and its bodies' demand.
    void synchronise();
    void detach();
    void prepare(double subStepSeconds);

    Joint& joint;
    cpConstraint constraint{};  // its user data is this
    JointSolver solver;
};

struct Space::Native {
    cpSpace* space = nullptr;
    ContactTracker contacts;
    double stepSeconds = 0;  // of the whole step under way
};

}  // namespace trx::physics
