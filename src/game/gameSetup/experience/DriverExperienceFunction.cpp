/*
 * Converts distance into experience and a total of experience into a level. The level table is
 * computed from one formula, so each level begins exactly where the one before it ends.
 */
#include "game/gameSetup/experience/DriverExperienceFunction.hpp"

#include "game/gameSetup/Units.hpp"
#include "game/utils/EaseFunction.hpp"

#include <algorithm>

namespace trx {

namespace {

constexpr double leastPerMetre = 1;
constexpr double mostPerMetre = 5;
constexpr double rampMetres = 2000;

constexpr int endOfLevel(int level) {
    // Level 0 gives 0, the start of level 1. Level 2 runs from 1500 to 10000, and level 20 ends at
    // 1000000.
    return level == 1 ? 1500 : 2500 * level * level;
}

}  // namespace

constinit const DriverExperienceFunction::Levels DriverExperienceFunction::LEVEL_EXP = [] {
    Levels levels;
    for (int level = 1; level <= std::ssize(levels); ++level) {
        levels[level - 1] = {level, endOfLevel(level - 1), endOfLevel(level)};
    }
    return levels;
}();

double DriverExperienceFunction::_getExperience(double positionX) {
    const double metres = positionX / unitsPerMetre;
    const double factor =
        EaseFunction::normalizeEase(EaseFunction::easeInOutCubic, leastPerMetre, mostPerMetre, metres, rampMetres);
    // The factor applies to the whole distance: at 5 a metre, 2000 m earn 10000.
    return metres * std::clamp(factor, leastPerMetre, mostPerMetre);
}

const ExperienceLevelData& DriverExperienceFunction::_getLevel(int totalExp) {
    for (const ExperienceLevelData& level : LEVEL_EXP) {
        // A total equal to maxXP() belongs to the next level, so 1500 is already level 2.
        if (totalExp < level.maxXP()) return level;
    }
    return LEVEL_EXP.back();
}

}  // namespace trx
