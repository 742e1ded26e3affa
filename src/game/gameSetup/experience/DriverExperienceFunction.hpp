#pragma once

#include "game/gameSetup/experience/ExperienceLevelData.hpp"

#include <array>

namespace trx {

/// What a run earns a driver, and which level a total makes.
class DriverExperienceFunction {
public:
    using Levels = std::array<ExperienceLevelData, 20>;
    static const Levels LEVEL_EXP;

    /// For a distance in world units: 1 a metre for a short run, rising to 5 a metre at 2000 m.
    static double _getExperience(double positionX);
    /// A total outside the table has its first or last level.
    static const ExperienceLevelData& _getLevel(int totalExp);
};

}  // namespace trx
