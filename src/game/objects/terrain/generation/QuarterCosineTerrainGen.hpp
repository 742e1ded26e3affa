#pragma once

#include "game/objects/terrain/TerrainDef.hpp"
#include "game/objects/terrain/generation/SectionDescriptor.hpp"

namespace trx {

class QuarterCosineTerrainSettings;

/// Turns a recipe into an outline. The result depends only on the recipe and the loaded stretch, so a section that is
/// built again comes back point for point.
///
/// Section ends are truncated and the next section starts there: reordering any arithmetic here moves later hills.
class QuarterCosineTerrainGen {
public:
    static constexpr int BASIC_SLOPE_GEN = 0;
    static constexpr int STRAIGHT_GEN = 1;
    static constexpr int BASIC_SLOPE_GEN_2 = 2;
    static constexpr int STRAIGHT_SECTION_GEN = 3;

    /// Loads the first stretch.
    explicit QuarterCosineTerrainGen(const QuarterCosineTerrainSettings& settings);

    void updateSettings(const QuarterCosineTerrainSettings& settings, int indexSetting);
    int generatorID() const { return _stretch.generatorID; }

    // Every generator appends to `vertices`, start and end included, fills in the recipe's end, and returns the number
    // of points after the start.

    /// A section's first build, with the loaded stretch's generator.
    int basicSlopeGen(SectionDescriptor& section, bool reduceVertexCount, Outline& vertices);
    /// Runs the generator that the recipe names; an unknown one appends nothing.
    int generate(SectionDescriptor& section, Outline& vertices);

    /// Level ground of the given width.
    static int straightSection(SectionDescriptor& section, int width, Outline& vertices);
    /// A line between the recipe's ends.
    static int straightSection_internal(const SectionDescriptor& section, Outline& vertices);
    /// A short line with an unrepeatable rise.
    int straightSection_interaval_gen(SectionDescriptor& section, Outline& vertices) const;

    /// Half a cosine towards a drawn height: what all tracks are made of.
    int basicSlopeGen_internal_v3(SectionDescriptor& section, Outline& vertices);
    /// The same with a fixed drop.
    int basicSlopeGen_internal_v4(SectionDescriptor& section, Outline& vertices);
    /// The same with every drawn slope lowered by 1, and without recording the start.
    int basicSlopeGen_internal_v2(SectionDescriptor& section, Outline& vertices) const;
    /// As _v2, from the exact cosine and with an untruncated last point.
    int basicSlopeGen_internal(SectionDescriptor& section, Outline& vertices) const;

    /// The start of the last slope section at or before x, or of the first: level ground to respawn on.
    /// (0, 0) until a slope section has been made.
    Point getNearestVerticle(double positionX) const;
    /// The ground's height, estimated from the section starts around x; 0 where there are none.
    double getY(double positionX) const;
    /// The start of every slope section so far.
    const Outline& getVerticles() const { return _sectionStarts; }

private:
    int drawWidth(const SectionDescriptor& section) const;
    int drawRise(const SectionDescriptor& section, int width, double slopeBias = 0) const;
    void recordStart(const SectionDescriptor& section);

    TerrainDef _stretch;
    Outline _sectionStarts;
};

}  // namespace trx
