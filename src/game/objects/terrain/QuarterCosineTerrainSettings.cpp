/*
 * Turns the id of a track into a full set of terrain settings by way of constant tables.
 * setBaseSettings() looks up the row in localSets, loads the base set of its soil, and then writes
 * the figures of the row's Course over it. On the way chained() joins the stretches of hills into
 * consecutive windows, and positionsOf() spells out the place of each fuel can. A Course can serve
 * several rows, so a change to one may alter more than one track.
 */
#include "game/objects/terrain/QuarterCosineTerrainSettings.hpp"

#include "game/objects/terrain/grass/GrassSettings.hpp"
#include "kelve/utils/Tables.hpp"

#include <span>

namespace trx {
namespace {

constexpr EaseFunction::Curve linear = EaseFunction::easeLinear;
constexpr EaseFunction::Curve inSine = EaseFunction::easeInSine;
constexpr EaseFunction::Curve outSine = EaseFunction::easeOutSine;

struct Range {
    double min, max;
};

/// A TerrainDef whose window begins where that of the stretch before it ends.
struct Stretch {
    // The start ranges are those for roughness 0 and the goal ranges those for roughness 1.
    Range startWidth, goalWidth, startSlope, goalSlope, roughness;
    double length;
    EaseFunction::Curve ramp;
};

/// Cans at the given x, then `count` more with gaps that keep growing.
struct FuelCans {
    // Only a view, so the array behind it must outlive the course; the ones below are constants at
    // namespace scope. It needs at least one entry, because positionsOf() counts on from the last.
    std::span<const int> given;
    int firstGap, gapGrowth, count;
};

struct Coins {
    Range value;
    double rampDistance;
    EaseFunction::Curve ramp;
    double spacing;
    int minimumCount;
};

/// What the local sets of one kind of track share, whatever their soil.
struct Course {
    int firstTileWidth;
    double gravity;
    std::span<const Stretch> stretches;
    Coins coins;
    FuelCans fuel;
    // These defaults fit most courses: only the menu turns the pick-ups off, and only the meadow
    // turns the arrows on.
    bool pickUps = true;
    bool tutorialArrows = false;
};

// Pairs a soil with a course by reference. The stone course, for instance, serves FLAT_SANDSTONE,
// FLAT_CLAY2 and FLAT_STONE, so these three share their hills, coins and cans.
struct LocalSet {
    std::string_view id;
    const char* baseSet;
    const Course& course;
    int grass;
};

using Base = TerrainSettings;
using Local = QuarterCosineTerrainSettings;
using Grass = GrassGeneratorIDs;

// Changing any figure of a stretch moves every hill after it, and with them the players' records.
// clang-format off
//   width at 0   width at 1   slope at 0   slope at 1    roughness   length  ramp
constexpr Stretch desertHills[] = {
    {{300, 400},  {400, 1000}, {-0.4, 0.4}, {-2,    0.7}, {0,    1},    120000, linear},
};
// The lengths 20000, 50000 and 80000 become the windows 0 to 20000, 20000 to 70000 and 70000 to
// 150000.
constexpr Stretch meadowHills[] = {
    {{390, 500},  {400, 600},  {-0.2, 0.2}, {-0.6,  0.8}, {0,    1},    20000,  linear},
    {{390, 500},  {400, 500},  {-0.2, 0.2}, {-1.12, 0.5}, {0,    1},    50000,  linear},
    {{400, 500},  {500, 600},  {-1,   0.5}, {-2,    0.8}, {0,    1},    80000,  linear},
};
constexpr Stretch stoneHills[] = {
    {{500, 700},  {800, 1300}, {-1,   1},   {-0.5,  3},   {0,    1},    100000, linear},
};
// Lengthening one of the short stretches shifts all that follow. As it stands, the last one begins
// at 53000 and ends at 193000.
constexpr Stretch lavaHills[] = {
    {{100, 130},  {80,  100},  {-0.2, 0.2}, {-0.8,  5},   {0.1,  1},    7000,   linear},
    {{50,  100},  {220, 300},  {-0.6, 0.6}, {-0.8,  1},   {0.3,  1},    7000,   linear},
    {{100, 130},  {80,  100},  {-0.5, 5},   {-0.8,  7},   {0.1,  1},    15000,  linear},
    {{50,  60},   {60,  100},  {-0.7, 0.5}, {-0.8,  0.5}, {0.3,  1},    7000,   linear},
    {{80,  100},  {100, 150},  {-0.6, 0.6}, {-1,    1.6}, {0,    0.65}, 7000,   outSine},
    {{40,  60},   {70,  80},   {-0.2, 0.6}, {-0.3,  1},   {0,    1},    10000,  outSine},
    {{80,  100},  {120, 200},  {-0.8, 0.7}, {-1.5,  1.2}, {0,    1},    140000, outSine},
};
constexpr Stretch snowHills[] = {
    {{350, 700},  {450, 600},  {-0.8, 1.3}, {-0.8,  2.8}, {0.01, 1},    160000, linear},
};
// Roughness is 0.9 at both ends, so the ramp has nothing to raise. No slope range here reaches
// below zero, unlike in the other tables.
constexpr Stretch descentHills[] = {
    {{320, 1500}, {80,  320},  {0.7,  1.3}, {0.2,   1.6}, {0.9,  0.9},  50000,  linear},
};
constexpr Stretch menuHills[] = {
    {{400, 440},  {420, 460},  {-0.1, 0.2}, {-0.2,  0.4}, {0,    1},    250000, linear},
};

constexpr int earlyCans[]  = {8000, 16000};
constexpr int usualCans[]  = {11000, 18000};
constexpr int lateCans[]   = {12900, 22000};
// The courses that use this list have a growth of 0, so after 140000 a can follows every 11000
// units: 151000, 162000 and so on to 360000.
constexpr int unevenCans[] = {7000, 15000, 25000, 35000, 50000, 55000, 70000, 90000, 115000, 140000};

//                 first tile, gravity, hills         coins: value, ramp, spacing, count     fuel: gap, growth, count
constexpr Course desert  {1000, 285, desertHills,  {{20, 200}, 100000, linear, 3000, 10}, {usualCans,  8000,  1000, 40}};
constexpr Course meadow  {1000, 300, meadowHills,  {{15, 150}, 100000, inSine, 3000, 10}, {lateCans,   8000,  1500, 40},
                          /*pickUps*/ true, /*tutorialArrows*/ true};
constexpr Course stone   {1000, 295, stoneHills,   {{25, 250}, 180000, inSine, 4000, 10}, {usualCans,  10000, 1500, 40}};
constexpr Course lava    {1200, 320, lavaHills,    {{30, 300}, 80000,  inSine, 2000, 5},  {earlyCans,  8000,  800,  40}};
constexpr Course snow    {2000, 285, snowHills,    {{20, 200}, 100000, inSine, 3500, 10}, {lateCans,   8000,  1500, 40}};
constexpr Course descent {500,  285, descentHills, {{20, 300}, 10000,  inSine, 2048, 10}, {unevenCans, 11000, 0,    20}};
// With the pick-ups off QuarterCosineTerrain::addTo() makes no pool, so the coin and fuel figures
// of this course put nothing on the track.
constexpr Course menu    {3000, 285, menuHills,    {{20, 300}, 100000, inSine, 2048, 0},  {unevenCans, 11000, 0,    20},
                          /*pickUps*/ false};

// The first row is also the fallback for an unknown id, so reordering the table changes what such
// an id gets.
constexpr LocalSet localSets[] = {
    {Local::FLAT_DESERT,     Base::BASE_DESERT,           desert,  Grass::BROWN_SPARSE},
    {Local::FLAT_SANDSTONE,  Base::BASE_DESERT_SANDSTONE, stone,   Grass::DRY_SPARSE},
    {Local::FLAT_CLAY,       Base::BASE_DESERT_CLAY,      meadow,  Grass::BASIC_CONTINUOUS},
    {Local::FLAT_CLAY2,      Base::BASE_DESERT_CLAY2,     stone,   Grass::BASIC_CONTINUOUS},
    {Local::FLAT_STONE,      Base::BASE_STONE,            stone,   Grass::BROWN_SPARSE},
    {Local::FLAT_LAVA,       Base::BASE_LAVA,             lava,    Grass::BROWN_SPARSE},
    {Local::FLAT_SNOW,       Base::BASE_SNOW,             snow,    Grass::BROWN_SPARSE},
    {Local::HILLY_DESERT,    Base::BASE_DESERT,           descent, Grass::BROWN_SPARSE},
    {Local::HILLY_SANDSTONE, Base::BASE_DESERT_SANDSTONE, descent, Grass::DRY_SPARSE},
    {Local::HILLY_CLAY,      Base::BASE_DESERT_CLAY,      descent, Grass::BASIC_CONTINUOUS},
    {Local::HILLY_CLAY2,     Base::BASE_DESERT_CLAY2,     descent, Grass::BASIC_CONTINUOUS},
    {Local::MAIN_SCREEN,     Base::MAIN_SCREEN,           menu,    Grass::DRY_SPARSE},
};
// clang-format on

constexpr RecordDef milestones[] = {{20000, 2000}, {40000, 2000}};
constexpr int payToContinueDistance = 30000;

std::vector<TerrainDef> chained(std::span<const Stretch> stretches) {
    std::vector<TerrainDef> chain;
    for (const Stretch& stretch : stretches) {
        // Each window starts exactly where the one before it ends, so the chain has neither gaps
        // nor overlaps and the order of the rows is the order along the track.
        const double start = chain.empty() ? 0 : chain.back().tGen_roughnessTerrainDistanceEnd;
        chain.push_back({
            .tGen_minStartWidth = stretch.startWidth.min,
            .tGen_maxStartWidth = stretch.startWidth.max,
            .tGen_minGoalWidth = stretch.goalWidth.min,
            .tGen_maxGoalWidth = stretch.goalWidth.max,
            .tGen_minStartSlope = stretch.startSlope.min,
            .tGen_maxStartSlope = stretch.startSlope.max,
            .tGen_minGoalSlope = stretch.goalSlope.min,
            .tGen_maxGoalSlope = stretch.goalSlope.max,
            .tGen_roughnessMin = stretch.roughness.min,
            .tGen_roughnessMax = stretch.roughness.max,
            .tGen_roughnessTerrainDistanceStart = start,
            .tGen_roughnessTerrainDistanceEnd = start + stretch.length,
            .tGen_roughnessFunction = stretch.ramp,
        });
    }
    return chain;
}

std::vector<int> positionsOf(const FuelCans& cans) {
    std::vector<int> positions(cans.given.begin(), cans.given.end());
    // back() is the can added last, so the gaps add up. For the desert course, 18000 is followed
    // by 18000 + 8000 = 26000, then 26000 + 9000 = 35000, then 35000 + 10000 = 45000. A count of
    // 40 gives 42 cans in all.
    for (int i = 0; i < cans.count; ++i) positions.push_back(positions.back() + cans.firstGap + i * cans.gapGrowth);
    return positions;
}

}  // namespace

bool QuarterCosineTerrainSettings::hasLocalSet(std::string_view terrainID) {
    // A row alone is not enough, as its base set must exist too. setBaseSettings() falls back
    // without a word, so this is the way to tell an unknown id beforehand.
    const LocalSet* set = findRow(localSets, terrainID);
    return set && hasBaseSet(set->baseSet);
}

void QuarterCosineTerrainSettings::setBaseSettings(std::string_view terrainID) {
    const LocalSet& set = rowOr(localSets, terrainID, localSets[0]);
    const Course& course = set.course;
    // The qualified name is needed, since a plain call would lead back into this method. It runs
    // before the assignments below, so that the figures of the course have the last word.
    TerrainSettings::setBaseSettings(set.baseSet);

    // Keeps the id that was asked for, even when the row is the fallback.
    extendedTerrainID = terrainID;
    tGen_firstTileWidth = course.firstTileWidth;
    tGen_terrainDef = chained(course.stretches);
    grassGenID = set.grass;

    spawnCollectibles = course.pickUps;
    tGen_gasPositions = positionsOf(course.fuel);
    tGen_coinsBaseSize = course.coins.spacing;
    tGen_coinsMin = course.coins.value.min;
    tGen_coinsMax = course.coins.value.max;
    tGen_coinsDistance = course.coins.rampDistance;
    tGen_coinsFunction = course.coins.ramp;
    tGen_minimumCoins = course.coins.minimumCount;

    woldGravityY = course.gravity;
    // assign() replaces the old entries, so a second call does not pile up milestones.
    tGen_recordPositions.assign(std::begin(milestones), std::end(milestones));
    tGen_payToContinueDistance = payToContinueDistance;
    tutorial_arrows_enabled = course.tutorialArrows;
}

}  // namespace trx
