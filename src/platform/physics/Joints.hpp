#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/physics/Joint.hpp"

// Each is made by make<T>(body1, body2, ...). An anchor is a point in its own body's frame. Between its limits a joint
// is slack, also a soft one; limits given the wrong way round are swapped.

namespace trx::physics {

/// Keeps the distance between two anchors within a range.
class DistanceJoint final : public Joint {
public:
    DistanceJoint(Body& body1, Body& body2, Point anchor1, Point anchor2, double jointMin, double jointMax)
        : Joint(body1, body2), anchor1(anchor1), anchor2(anchor2), jointMin(jointMin), jointMax(jointMax) {}

    Point anchor1;
    Point anchor2;
    double jointMin;
    double jointMax;

private:
    void describe(JointRows& rows) const override;
};

/// Lets the second anchor slide along a stretch of a line through the first.
class LineJoint final : public Joint {
public:
    LineJoint(Body& body1, Body& body2, Point anchor1, Point anchor2, Point direction, double jointMin, double jointMax)
        : Joint(body1, body2),
          anchor1(anchor1),
          anchor2(anchor2),
          direction(direction),
          jointMin(jointMin),
          jointMax(jointMax) {}

    Point anchor1;
    Point anchor2;
    Point direction;  ///< in the first body's frame, of any length
    double jointMin;
    double jointMax;

private:
    void describe(JointRows& rows) const override;
};

/// Holds two anchors together.
class PivotJoint final : public Joint {
public:
    PivotJoint(Body& body1, Body& body2, Point anchor1, Point anchor2)
        : Joint(body1, body2), anchor1(anchor1), anchor2(anchor2) {}

    Point anchor1;
    Point anchor2;

private:
    void describe(JointRows& rows) const override;
};

/// Holds two anchors together, and the second body's rotation at the first's plus `phase`.
class WeldJoint final : public Joint {
public:
    WeldJoint(Body& body1, Body& body2, Point anchor1, Point anchor2, double phase = 0)
        : Joint(body1, body2), anchor1(anchor1), anchor2(anchor2), phase(phase) {}

    Point anchor1;
    Point anchor2;
    double phase;

private:
    void describe(JointRows& rows) const override;
};

/// Keeps `ratio` times the second body's rotation, less the first's, within a range.
class AngleJoint final : public Joint {
public:
    AngleJoint(Body& body1, Body& body2, double jointMin, double jointMax, double ratio = 1)
        : Joint(body1, body2), jointMin(jointMin), jointMax(jointMax), ratio(ratio) {}

    double jointMin;
    double jointMax;
    double ratio;

private:
    void describe(JointRows& rows) const override;
};

/// Keeps `ratio` times the second body's spin, less the first's, at `rate`. Having no position to return to, it is
/// never a spring.
class MotorJoint final : public Joint {
public:
    MotorJoint(Body& body1, Body& body2, double rate = 0, double ratio = 1)
        : Joint(body1, body2), rate(rate), ratio(ratio) {}

    double rate;
    double ratio;

private:
    void describe(JointRows& rows) const override;
};

}  // namespace trx::physics
