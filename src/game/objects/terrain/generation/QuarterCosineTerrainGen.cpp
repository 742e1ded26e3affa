/*
 * Turns a section recipe into ground points and writes the end that was really built back into it.
 * basicSlopeGen stamps the loaded stretch's generator on a new recipe, and generate picks the
 * method by that stamp, which also serves a later rebuild. Seeded slopes draw a width first and
 * then a rise that depends on it, and sample the curve in tiles. _v3 and _v4 also record where the
 * section began; the position queries work on those starts alone and rely on their ascending x.
 */
#include "game/objects/terrain/generation/QuarterCosineTerrainGen.hpp"

#include "game/objects/terrain/QuarterCosineTerrainSettings.hpp"
#include "game/utils/SlopeFunctionUtil.hpp"
#include "kelve/utils/FastRandom.hpp"
#include "kelve/utils/MathFast.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Random.hpp"

#include <algorithm>

namespace trx {
namespace {

constexpr int maxGoalDraws = 10000;  // a stretch that only descends finds no goal once it has reached the bottom
// Two degrees.
constexpr double mergeAngle = pi / 90;
constexpr int fixedDrop = 50;
constexpr int intervalLength = 200;

/// How far a slope has risen, from 0 to 1, at an offset into its width.
using Profile = double (*)(double offset, int width);

double tableProfile(double offset, int width) {
    return SlopeFunctionUtil::slope(offset * (1.0 / width));
}

// The cosine runs from pi to two pi, so the result is 0 at the start, 0.5 halfway and 1 at the
// full width.
double exactProfile(double offset, int width) {
    return (std::cos(pi + offset / width * pi) + 1) / 2;
}

/// Samples the slope in tiles that are narrow at its curved ends and wide in its straight middle. The tiles add up to
/// a little less than the width. Returns the number of points after the start.
int appendTiles(SectionDescriptor& section, int width, int rise, Profile profile, Outline& vertices) {
    // A width of 400 gives 20 tiles with a base of 20.
    const int tiles = toInt32(10 + width / 40.0);
    const double step = 1.0 / tiles;
    const int tileBase = toInt32(width * step);

    Point previous = section.start();
    vertices.push_back(previous);
    int appended = 0;
    double runAngle = 0;  // of the tile that opened the last segment
    for (int tile = 1; tile <= tiles; ++tile) {
        const double t = tile * step;
        // The factor is 1.5 in the middle and falls to 0.5 at the end. For the width of 400 the
        // first tile is 12 wide, the middle one 30 and the last 10.
        const double scale = 1 + 0.5 * (1 - 2 * std::abs(2 * t - 1));
        const double x = previous.x + tileBase * scale;
        const Point point{x, section.startY + profile(x - section.startX, width) * rise};

        const double angle = std::atan2(point.y - previous.y, point.x - previous.x);
        // Nearly straight tiles are merged by moving the last point onward. The angle is compared
        // with the tile that opened the run, not with the previous one, so a slow bend can't add
        // up unnoticed. The first tile is exempt, as merging it would overwrite the section's
        // start.
        if (section.generatorSettings.reduceVertexCount && tile > 1 && std::abs(angle - runAngle) < mergeAngle) {
            vertices.back() = point;
        } else {
            vertices.push_back(point);
            runAngle = angle;
            ++appended;
        }
        previous = point;
    }

    // The recipe gets the built size in place of the drawn one. The next section starts from these
    // values, so they must agree with the outline.
    section.endX = toInt32(previous.x);
    section.endY = toInt32(previous.y);
    section.width = section.endX - section.startX;
    section.heightDifference = section.endY - section.startY;
    return appended;
}

/// Ends on whole numbers, so that the next section joins exactly.
int appendSlope(SectionDescriptor& section, int width, int rise, Outline& vertices) {
    const int appended = appendTiles(section, width, rise, tableProfile, vertices);
    vertices.back() = section.end();
    return appended;
}

}  // namespace

QuarterCosineTerrainGen::QuarterCosineTerrainGen(const QuarterCosineTerrainSettings& settings) {
    updateSettings(settings, 0);
    SlopeFunctionUtil::initLUTs();
}

// The stretch is copied, so the settings need not outlive the call. An index outside the list
// throws. Recorded section starts are kept.
void QuarterCosineTerrainGen::updateSettings(const QuarterCosineTerrainSettings& settings, int indexSetting) {
    _stretch = settings.tGen_terrainDef.at(indexSetting);
}

int QuarterCosineTerrainGen::basicSlopeGen(SectionDescriptor& section, bool reduceVertexCount, Outline& vertices) {
    // Both choices are stored in the recipe, so that generate can repeat them after another
    // stretch has been loaded.
    section.generatorID = generatorID();
    section.generatorSettings.reduceVertexCount = reduceVertexCount;
    return generate(section, vertices);
}

int QuarterCosineTerrainGen::generate(SectionDescriptor& section, Outline& vertices) {
    switch (section.generatorID) {
        case BASIC_SLOPE_GEN: return basicSlopeGen_internal_v3(section, vertices);
        case STRAIGHT_GEN: return straightSection_internal(section, vertices);
        case BASIC_SLOPE_GEN_2: return basicSlopeGen_internal_v4(section, vertices);
        case STRAIGHT_SECTION_GEN: return straightSection_interaval_gen(section, vertices);
        default: return 0;
    }
}

int QuarterCosineTerrainGen::straightSection(SectionDescriptor& section, int width, Outline& vertices) {
    section.width = width;
    section.heightDifference = 0;
    // The ends must be set before the call below, which reads nothing else.
    section.endX = section.startX + width;
    section.endY = section.startY;
    return straightSection_internal(section, vertices);
}

int QuarterCosineTerrainGen::straightSection_internal(const SectionDescriptor& section, Outline& vertices) {
    vertices.push_back(section.start());
    vertices.push_back(section.end());
    return 1;
}

int QuarterCosineTerrainGen::straightSection_interaval_gen(SectionDescriptor& section, Outline& vertices) const {
    section.width = drawWidth(section);
    section.heightDifference = toInt32(100 - randomUnit() * 200);
    section.endX = section.startX + intervalLength;
    section.endY = section.startY + section.heightDifference;
    return straightSection_internal(section, vertices);
}

int QuarterCosineTerrainGen::basicSlopeGen_internal_v3(SectionDescriptor& section, Outline& vertices) {
    recordStart(section);
    const int width = drawWidth(section);
    return appendSlope(section, width, drawRise(section, width), vertices);
}

int QuarterCosineTerrainGen::basicSlopeGen_internal_v4(SectionDescriptor& section, Outline& vertices) {
    recordStart(section);
    return appendSlope(section, drawWidth(section), fixedDrop, vertices);
}

int QuarterCosineTerrainGen::basicSlopeGen_internal_v2(SectionDescriptor& section, Outline& vertices) const {
    const int width = drawWidth(section);
    // The bias turns a drawn slope of 0.4 into -0.6, which is uphill: over a width of 300 the
    // ground rises by 180.
    return appendSlope(section, width, drawRise(section, width, -1), vertices);
}

int QuarterCosineTerrainGen::basicSlopeGen_internal(SectionDescriptor& section, Outline& vertices) const {
    const int width = drawWidth(section);
    return appendTiles(section, width, drawRise(section, width, -1), exactProfile, vertices);
}

Point QuarterCosineTerrainGen::getNearestVerticle(double positionX) const {
    if (_sectionStarts.empty()) return {};
    const auto after = std::ranges::upper_bound(_sectionStarts, positionX, {}, &Point::x);
    // The search finds the first start beyond x, so the one before it is wanted. An x ahead of all
    // starts has none before it and gets the first.
    return after == _sectionStarts.begin() ? *after : after[-1];
}

double QuarterCosineTerrainGen::getY(double positionX) const {
    const auto after = std::ranges::upper_bound(_sectionStarts, positionX, {}, &Point::x);
    if (after == _sectionStarts.begin() || after == _sectionStarts.end() || after[-1].x == positionX) return 0;
    const Point before = after[-1];
    // Follows the same curve as the slopes, from one start to the next. Between (1000, -200) and
    // (1400, -600), x 1200 is halfway and gives about -400. Beyond the last start there is no
    // second point to aim at, hence the 0 above.
    return before.y + SlopeFunctionUtil::slope((positionX - before.x) / (after->x - before.x)) * (after->y - before.y);
}

/// The width comes from the seed's own value, before any step.
int QuarterCosineTerrainGen::drawWidth(const SectionDescriptor& section) const {
    const auto bound = [&](double start, double goal) {
        return toInt32(MathFast::_rangeByT(section.roughness, toInt32(start), toInt32(goal)));
    };
    // With the default stretch, roughness 0 draws between 300 and 400, and roughness 1 between 400
    // and 600.
    const int min = bound(_stretch.tGen_minStartWidth, _stretch.tGen_minGoalWidth);
    const int max = bound(_stretch.tGen_maxStartWidth, _stretch.tGen_maxGoalWidth);
    return toInt32(MathFast::_rangeByT(FastRandom(section.seed).randNumber, min, max));
}

/// Draws until the section's end stays between the height limit and the bottom line.
int QuarterCosineTerrainGen::drawRise(const SectionDescriptor& section, int width, double slopeBias) const {
    const double min = MathFast::_rangeByT(section.roughness, _stretch.tGen_minStartSlope, _stretch.tGen_minGoalSlope);
    const double max = MathFast::_rangeByT(section.roughness, _stretch.tGen_maxStartSlope, _stretch.tGen_maxGoalSlope);

    // Restarted from the recipe's seed, so a rebuild goes through the same draws and stops at the
    // same one.
    FastRandom random(section.seed);
    int goal = 0;
    for (int draw = 0; draw < maxGoalDraws; ++draw) {
        // From a start at y -100, a slope of 0.4 over 300 leads to 20, which lies below the bottom
        // line at 0 and is drawn again.
        goal = section.startY + toInt32((MathFast::_rangeByT(random.nextRand(), min, max) + slopeBias) * width);
        if (MathFast::_isRange(goal, -section.maxHeight, 0)) break;
    }
    // Catches the case where no draw fitted: from y 0 with a last goal of 50, the goal becomes 0
    // and the section is level. maxHeight must not be negative, or the clamp's bounds would cross.
    return std::clamp(goal, -section.maxHeight, 0) - section.startY;
}

void QuarterCosineTerrainGen::recordStart(const SectionDescriptor& section) {
    // A rebuilt section doesn't start beyond the last recorded one, so it isn't added twice. This
    // also keeps the starts ascending for the binary searches.
    const bool isFirstBuild = _sectionStarts.empty() || section.startX > _sectionStarts.back().x;
    if (isFirstBuild) _sectionStarts.push_back(section.start());
}

}  // namespace trx
