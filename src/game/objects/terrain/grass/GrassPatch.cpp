/*
 * Lays grass blades along a section's flat zones and simulates how they bend. initializeZones()
 * draws textures and gaps from the section's seed, so a rebuilt section gets the same grass, and
 * stores each blade both as a spring and as four vertices. calculateSway() then changes the
 * springs alone; the vertices stay as laid out, and the bending is left to whoever draws them.
 */
#include "game/objects/terrain/grass/GrassPatch.hpp"

#include "game/objects/terrain/generation/SectionDescriptor.hpp"
#include "game/objects/terrain/grass/GrassGeneratorSettings.hpp"
#include "game/objects/terrain/grass/GrassSettings.hpp"
#include "game/objects/terrain/grass/Wind.hpp"
#include "game/objects/vehicle/parts/SwayObject.hpp"
#include "kelve/utils/FastRandom.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Texture.hpp"

#include <algorithm>

namespace trx {

namespace {

constexpr double maxSway = 1;
constexpr double swayResistance = 0.02;
constexpr double swayDampening = 0.915;
constexpr double windSpeed = 300;  // world units per unit of animation time
constexpr double yOffset = 2;      // blades are rooted this far under the surface

/// The room after a blade; a negative one makes the next overlap it.
using GapRule = double (*)(FastRandom&);

double continuousGap(FastRandom& random) {
    return random.nextRand() * 30 - 5;
}

/// Tufts with bare ground between them.
double sparseGap(FastRandom& random) {
    // One draw decides whether the tuft ends and a second sets the room: 20 to 420 after a tuft,
    // -5 to 5 within one. Adding or dropping a draw would change the layout of all blades after
    // it.
    const bool tuftEnds = random.nextRand() < 0.3;
    return tuftEnds ? random.nextRand() * 400 + 20 : 5 - random.nextRand() * 10;
}

GapRule gapRuleOf(int generatorID) {
    if (generatorID == GrassGeneratorIDs::BASIC_CONTINUOUS) return continuousGap;
    if (generatorID == GrassGeneratorIDs::BROWN_SPARSE || generatorID == GrassGeneratorIDs::DRY_SPARSE)
        return sparseGap;
    return nullptr;
}

}  // namespace

void GrassPatch::initializeZones(std::span<const GrassZone> zones, const SectionDescriptor& sectionDescriptor) {
    reset();
    const GapRule drawGap = gapRuleOf(sectionDescriptor.grassGeneratorID);
    const auto& set = sectionDescriptor.grassGeneratorSettings;
    if (zones.empty() || !drawGap || !set || set->textures.empty()) return;

    const auto onGround = [&](double x) { return Point{x, sectionDescriptor.getYPos(x)}; };
    FastRandom random(sectionDescriptor.seed);
    // Set before the first addBlade(), which measures its vertices from here.
    _startX = zones.front().startX;
    for (const GrassZone& zone : zones) {
        // Here x is the right foot of the last blade. In a zone from 100 to 200 with blades 40
        // wide and gaps of 10, blades stand at 100 to 140 and 150 to 190; the next would end at
        // 240 and is dropped.
        for (double x = zone.startX, gap = 0; x < zone.endX; gap = drawGap(random)) {
            const Texture& texture = *set->textures[toInt32(random.nextRand() * set->textures.size())];
            const double left = x + gap;
            x = left + texture.width();
            if (x > zone.endX) break;
            addBlade(texture, onGround(left), onGround(x));
        }
    }
}

void GrassPatch::reset() {
    _blades.clear();
    _vertexData.clear();
    _startX = -1;
}

void GrassPatch::calculateSway(double time, const Wind* wind, std::span<const Ref<SwayObject>> swayObjects) {
    for (const SwayObject* object : swayObjects) push(*object);

    const int windPhase = toInt32(-time * windSpeed);
    for (Blade& blade : _blades) {
        if (wind) blade.velocity += wind->calculateWindForce(toInt32(blade.left.x), windPhase);
        const double sway = blade.sway + blade.velocity;
        // The spring pulls back by the sway before clamping. Sway 0 and velocity 0.1 give sway 0.1
        // and velocity 0.0915 - 0.002 = 0.0895.
        blade.velocity = blade.velocity * swayDampening - swayResistance * sway;
        blade.sway = std::clamp(sway, -maxSway, maxSway);
    }
}

void GrassPatch::addBlade(const Texture& texture, Point left, Point right) {
    const double height = texture.height();
    _blades.push_back({left, right, height});

    const auto addVertex = [&](Point foot, double above, Point corner) {
        const Point uv = texture.toRoot(corner);
        // The order must match the offsets in the header. y grows downwards: a foot at -500 and a
        // height of 40 put the top at -538 and the bottom at -498.
        for (const double value : {foot.x - _startX, foot.y - above + yOffset, uv.x, uv.y, 1.0, 1.0, 1.0, 1.0, above}) {
            _vertexData.push_back(static_cast<float>(value));
        }
    };
    addVertex(left, height, {0, 0});
    addVertex(right, height, {1, 0});
    addVertex(right, 0, {1, 1});
    addVertex(left, 0, {0, 1});
}

void GrassPatch::push(const SwayObject& object) {
    const auto position = object.position();
    if (!position) return;
    const double from = position->x - object.radius;
    const double to = position->x + object.radius;

    // Relies on the blades running from left to right. An object at 500 with radius 50 starts at
    // the first blade whose right foot reaches 450 and stops at one whose left foot is at 550 or
    // beyond.
    auto blade = std::ranges::find_if(_blades, [from](const Blade& candidate) { return candidate.right.x >= from; });
    for (; blade != _blades.end() && blade->left.x < to; ++blade) blade->velocity += object.xVelocity() * object.force;
}

}  // namespace trx
