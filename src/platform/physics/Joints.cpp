/*
 * Each joint turns the current poses of its bodies into rows for the solver: a tie holds an error
 * at zero, a limit keeps a value within a range, and a drive asks for a speed. The same rows serve
 * Joint::error(), so describe() must depend on nothing but the present state.
 */
#include "platform/physics/Joints.hpp"

#include "platform/physics/Body.hpp"
#include "platform/physics/internal/JointRows.hpp"

namespace trx::physics {

namespace {

constexpr double shortest = 1e-9;  // a vector that is shorter has no direction

void tieTogether(JointRows& rows, Point point1, Point point2) {
    rows.tie(rows.along({1, 0}, point1, point2), point2.x - point1.x);
    rows.tie(rows.along({0, 1}, point1, point2), point2.y - point1.y);
}

}  // namespace

void DistanceJoint::describe(JointRows& rows) const {
    const Point point1 = body1().localToWorld(anchor1);
    const Point point2 = body2().localToWorld(anchor2);
    const double distance = (point2 - point1).length();
    // Anchors that coincide give no direction, so a fixed one avoids dividing by zero and still
    // lets a minimum distance push them apart.
    const Point direction = distance > shortest ? (point2 - point1) / distance : Point{0, 1};
    rows.limit(rows.along(direction, point1, point2), distance, jointMin, jointMax);
}

void LineJoint::describe(JointRows& rows) const {
    const double length = direction.length();
    // Adding no rows leaves the joint without effect; the negated test catches NaN too.
    if (!(length > shortest)) return;
    const Point forward = direction.rotated(body1().rotation()) / length;
    const Point sideways{-forward.y, forward.x};
    // The line turns with the first body, so that body is pushed where the slider is and not at its own anchor.
    const Point slider = body2().localToWorld(anchor2);
    const Point offset = slider - body1().localToWorld(anchor1);
    // With `forward` (1, 0) and an offset of (3, 4), the error to remove is 4 and the limited
    // position is 3.
    rows.tie(rows.along(sideways, slider, slider), offset.dot(sideways));
    rows.limit(rows.along(forward, slider, slider), offset.dot(forward), jointMin, jointMax);
}

void PivotJoint::describe(JointRows& rows) const {
    tieTogether(rows, body1().localToWorld(anchor1), body2().localToWorld(anchor2));
}

void WeldJoint::describe(JointRows& rows) const {
    tieTogether(rows, body1().localToWorld(anchor1), body2().localToWorld(anchor2));
    // Rotations don't wrap, so a body that is one full turn ahead has an error of 6.28 and gets
    // turned back.
    rows.tie(JointRows::around(), body2().rotation() - body1().rotation() - phase);
}

void AngleJoint::describe(JointRows& rows) const {
    rows.limit(JointRows::around(ratio), ratio * body2().rotation() - body1().rotation(), jointMin, jointMax);
}

void MotorJoint::describe(JointRows& rows) const {
    rows.drive(JointRows::around(ratio), rate);
}

}  // namespace trx::physics
