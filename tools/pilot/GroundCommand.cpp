/*
 * Prints the outline of one track's ground up to a given x, one point per line with x and y
 * separated by a tab. The points come straight from the track's terrain settings, so no Harness is
 * started.
 */
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/objects/terrain/generation/SectionChain.hpp"
#include "pilot/Commands.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Singleton.hpp"

#include <fmt/core.h>

#include <cstdlib>

namespace trx {

int groundCommand(Arguments& arguments) {
    constexpr double furthestX = 1e8;

    const std::string trackID = arguments.word("a track");
    const double endX = arguments.number("END_X");
    arguments.requireEnd();

    const LevelSettings* track = LevelPresets::getLevelSettings(trackID);
    if (!track) throw ArgumentError(fmt::format("\"{}\" is not a track", trackID));
    // Written as a negated <= so that NaN, which compares false with everything, is refused as
    // well.
    if (!(endX <= furthestX)) throw ArgumentError(fmt::format("END_X may be at most {}", toText(furthestX)));

    for (const Point point : SectionChain(track->terrainSettings()).outlineTo(endX)) {
        fmt::print("{}\t{}\n", toText(point.x), toText(point.y));
    }
    endSingletons();
    return EXIT_SUCCESS;
}

}  // namespace trx
