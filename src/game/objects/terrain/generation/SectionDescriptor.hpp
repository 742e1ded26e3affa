#pragma once

#include "game/objects/terrain/generation/SectionObjectDefinition.hpp"
#include "platform/core/Geometry.hpp"
#include "platform/core/Object.hpp"

#include <memory>
#include <vector>

namespace trx {

class GrassGeneratorSettings;

/// The ground's surface from left to right.
using Outline = std::vector<Point>;

/// The recipe of one section of ground: all that is kept of it while it is out of sight.
class SectionDescriptor : public Object {
public:
    Point start() const { return {static_cast<double>(startX), static_cast<double>(startY)}; }
    Point end() const { return {static_cast<double>(endX), static_cast<double>(endY)}; }
    /// The smooth curve between the two ends. Objects and grass stand on it rather than on the outline's chords.
    double getYPos(double x) const;

    SectionObjectDefinition& addPooledObjectDefinition(const SectionObjectDefinition& params = {});
    /// Whether the recipe held the definition.
    bool removePooledObjectDefinition(const SectionObjectDefinition* definition);
    void removeAllPooledObjectDefinitions();

    int generatorID = 0;
    struct {
        bool reduceVertexCount = false;
    } generatorSettings;
    std::uint32_t seed = 0;
    int maxHeight = 0;
    double roughness = 0;
    int startX = 0;
    int startY = 0;

    // Filled in by the generator.
    int endX = 0;
    int endY = 0;
    int width = 0;
    int heightDifference = 0;

    /// The signs, and the pick-ups not yet taken.
    std::vector<std::unique_ptr<SectionObjectDefinition>> additionalObjects;

    int grassGeneratorID = 0;
    std::shared_ptr<const GrassGeneratorSettings> grassGeneratorSettings;
    bool useColorShading = false;
    Color shadingColor = 0;

protected:
    void onDispose() override;
};

}  // namespace trx
