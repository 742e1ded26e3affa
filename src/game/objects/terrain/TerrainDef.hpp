#pragma once

#include "game/utils/EaseFunction.hpp"

namespace trx {

/// One stretch of a track: the ranges from which its sections' widths and slopes are drawn. The start ranges apply at
/// roughness 0 and the goal ranges at roughness 1. A slope is a height change over a width; positive is downhill.
struct TerrainDef {
    int generatorID = 0;

    double tGen_minStartWidth = 300;
    double tGen_maxStartWidth = 400;
    double tGen_minGoalWidth = 400;
    double tGen_maxGoalWidth = 600;

    double tGen_minStartSlope = -0.4;
    double tGen_maxStartSlope = 0.4;
    double tGen_minGoalSlope = -5;
    double tGen_maxGoalSlope = 2.5;

    /// The roughness ramps from its minimum to its maximum over this window of track x.
    double tGen_roughnessMin = 0;
    double tGen_roughnessMax = 1;
    double tGen_roughnessTerrainDistanceStart = 0;
    double tGen_roughnessTerrainDistanceEnd = 280000;
    EaseFunction::Curve tGen_roughnessFunction = EaseFunction::easeLinear;
};

}  // namespace trx
