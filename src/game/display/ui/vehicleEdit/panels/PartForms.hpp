#pragma once

#include "game/display/ui/vehicleEdit/panels/PartField.hpp"
#include "game/objects/vehicle/definitions/VehicleDef.hpp"

/// The groups of rows that the part editor's forms are made of, each from the top. They point into the record.
namespace trx::partForms {

PartFields idFields(VehiclePartDefinition& part);
PartFields bodyFields(BodyDef& body);
PartFields shapedPartFields(VehiclePartDefinitionWithShapes& part);
PartFields exhaustFields(ExhaustDefinition& exhaust);

/// What every kind of joint has; the rows of its own kind follow.
PartFields jointFields(ConstraintPartDefinition& joint);
PartFields distanceFields(DistanceJointDef& joint);
PartFields lineFields(LineJointDef& joint);
PartFields pivotFields(PivotJointDef& joint);
PartFields weldFields(WeldJointDef& joint);
PartFields angleFields(AngleJointDef& joint);
/// A motor turns its one partner against the world.
PartFields motorFields(MotorJointDef& motor);

}  // namespace trx::partForms
