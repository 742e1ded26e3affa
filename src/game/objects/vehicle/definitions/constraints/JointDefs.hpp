#pragma once

#include "game/objects/vehicle/definitions/constraints/ConstraintPartDefinition.hpp"
#include "game/objects/vehicle/definitions/geometry/PointDef.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

/// A joint that ties a point of each partner, given in that partner's frame.
class AnchoredJointDef : public ConstraintPartDefinition {
public:
    PointDef anchor1Pos;
    PointDef anchor2Pos;

protected:
    void listFields(RecordFields& field) override;
};

class DistanceJointDef : public AnchoredJointDef {
public:
    double jointMin = 10;
    double jointMax = 20;

protected:
    void listFields(RecordFields& field) override;
};

/// Lets the second anchor slide along a line that is fixed in the first partner.
class LineJointDef : public AnchoredJointDef {
public:
    PointDef direction{0.001, 1};
    double jointMin = 10;
    double jointMax = 20;

protected:
    void listFields(RecordFields& field) override;
};

class PivotJointDef : public AnchoredJointDef {};

class WeldJointDef : public AnchoredJointDef {
public:
    double phase = 0;  ///< the relative angle that is held, in radians

protected:
    void listFields(RecordFields& field) override;
};

class AngleJointDef : public ConstraintPartDefinition {
public:
    double jointMin = -pi;
    double jointMax = 0;
    double ratio = 1;  ///< factor on the second partner's angle

protected:
    void listFields(RecordFields& field) override;
};

/// The drive and the brake of its second partner, a wheel. The first partner is not read.
class MotorJointDef : public ConstraintPartDefinition {
public:
    double rate = 10;  ///< of the motor joint, which acts only while a rate is forced
    double ratio = 1;
    double channel = 0;  ///< only channel 0 is driven
    double maxAngularVelocity = 20;
    double maxReverseAngularVelocity = 10;
    double accelerationImpulse = 1000;         ///< per frame, forwards and in reverse
    double reverseAccelerationImpulse = 1000;  ///< stored only
    bool brakeEnabled = false;
    bool motorEnabled = false;

protected:
    void listFields(RecordFields& field) override;
};

}  // namespace trx
