/*
 * Builds a track's ground section by section and can rebuild an earlier section from its recipe.
 * extend() starts where the last recipe ended and derives the next seed from its seed, so all
 * seeds follow from the one in the settings. One generator serves all sections, so the stretch
 * around a section's start must be loaded before its slope is generated. outlineTo() joins the
 * sections, lengthening the chain when it runs out.
 */
#include "game/objects/terrain/generation/SectionChain.hpp"

#include "game/objects/terrain/QuarterCosineTerrainSettings.hpp"
#include "kelve/utils/FastRandom.hpp"

#include <algorithm>

namespace trx {
namespace {

double roughnessAt(const TerrainDef& stretch, int x) {
    const double start = stretch.tGen_roughnessTerrainDistanceStart;
    const double end = stretch.tGen_roughnessTerrainDistanceEnd;
    const double travelled = x - start;
    const double roughness =
        travelled < end ? EaseFunction::normalizeEase(stretch.tGen_roughnessFunction, stretch.tGen_roughnessMin,
                                                      stretch.tGen_roughnessMax, travelled, end - start)
                        : stretch.tGen_roughnessMax;
    // When selectStretch() falls back on the last stretch, x can lie before its start and
    // `travelled` is negative. The result still stays at or above the minimum.
    return std::max(roughness, stretch.tGen_roughnessMin);
}

}  // namespace

SectionChain::SectionChain(std::shared_ptr<const QuarterCosineTerrainSettings> settings)
    : _settings(std::move(settings)), _generator(*_settings) {}

SectionDescriptor& SectionChain::extend(Outline& vertices) {
    // Read before emplace_back(), after which back() is the new recipe. It points at the recipe
    // itself, so it survives growth of the vector.
    const SectionDescriptor* previous = _recipes.empty() ? nullptr : _recipes.back().get();
    SectionDescriptor& recipe = *_recipes.emplace_back(make<SectionDescriptor>());
    recipe.maxHeight = _settings->maxHeight;
    recipe.grassGeneratorID = _settings->grassGenID;
    recipe.useColorShading = _settings->useColorShading;
    recipe.shadingColor = _settings->shadingColor;

    vertices.clear();
    if (previous) {
        recipe.startX = previous->endX;
        recipe.startY = previous->endY;
        recipe.seed = FastRandom::fastRandNextSeed(previous->seed);
        recipe.roughness = roughnessAt(selectStretch(recipe.startX), recipe.startX);
        _generator.basicSlopeGen(recipe, true, vertices);
    } else {
        recipe.startY = startY;
        recipe.seed = _settings->tGen_seed;
        recipe.generatorID = QuarterCosineTerrainGen::STRAIGHT_GEN;
        QuarterCosineTerrainGen::straightSection(recipe, _settings->tGen_firstTileWidth, vertices);
    }
    return recipe;
}

SectionDescriptor& SectionChain::regenerate(int index, Outline& vertices) {
    SectionDescriptor& recipe = (*this)[index];
    // Called for its effect on the generator, which may still hold a later section's stretch. Seed
    // and roughness come from the recipe.
    selectStretch(recipe.startX);
    vertices.clear();
    _generator.generate(recipe, vertices);
    return recipe;
}

Outline SectionChain::outlineTo(double endX) {
    Outline outline{{0, startY}};
    Outline vertices;
    for (int index = 0; outline.back().x < endX; ++index) {
        index < size() ? regenerate(index, vertices) : extend(vertices);
        // Point 0 is where the section before ended and is already in the outline.
        for (std::size_t i = 1; i < vertices.size() && outline.back().x < endX; ++i) outline.push_back(vertices[i]);
    }
    return outline;
}

/// An x exactly on the edge between two windows lies in neither, and takes the last stretch like one beyond them all.
const TerrainDef& SectionChain::selectStretch(int x) {
    const auto& stretches = _settings->tGen_terrainDef;
    // The last stretch is left out of the search, so a miss yields exactly that one. The list must
    // hold at least one stretch.
    const auto stretch = std::find_if(stretches.begin(), stretches.end() - 1, [x](const TerrainDef& candidate) {
        return candidate.tGen_roughnessTerrainDistanceStart < x && x < candidate.tGen_roughnessTerrainDistanceEnd;
    });
    _generator.updateSettings(*_settings, static_cast<int>(stretch - stretches.begin()));
    return *stretch;
}

}  // namespace trx
