#pragma once

#include "game/objects/terrain/generation/QuarterCosineTerrainGen.hpp"

namespace trx {

/// The recipes of one track from its start, each following from the one before. Needs neither display nor physics.
class SectionChain {
public:
    /// Where every track begins.
    static constexpr int startY = -500;

    explicit SectionChain(std::shared_ptr<const QuarterCosineTerrainSettings> settings);

    /// Makes the next recipe, the straight first one to begin with, and replaces `vertices` with its outline.
    SectionDescriptor& extend(Outline& vertices);
    /// Replaces `vertices` with the outline that a recipe had when it was made.
    SectionDescriptor& regenerate(int index, Outline& vertices);
    /// The whole surface from x 0 through the first point at or beyond `endX`.
    Outline outlineTo(double endX);

    int size() const { return static_cast<int>(_recipes.size()); }
    SectionDescriptor& operator[](int index) const { return *_recipes[index]; }
    QuarterCosineTerrainGen& generator() { return _generator; }

private:
    /// Loads the stretch that holds x into the generator.
    const TerrainDef& selectStretch(int x);

    std::shared_ptr<const QuarterCosineTerrainSettings> _settings;
    QuarterCosineTerrainGen _generator;
    std::vector<Ref<SectionDescriptor>> _recipes;
};

}  // namespace trx
