#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Object.hpp"

#include <span>
#include <vector>

namespace trx {

class SectionDescriptor;
class SwayObject;
class Texture;
class Wind;

/// A run of a section's outline that is flat enough for grass.
struct GrassZone {
    int startVertexIdx = -1;
    int endVertexIdx = -1;
    int startX = 0;
    int endX = 0;
};

/// The blades of one section, laid out from its seed, and the springs that bend them.
class GrassPatch : public Object {
public:
    /// A vertex is a position, texture coordinates, a colour and a height; these count floats.
    static constexpr int POSITION_OFFSET = 0;
    static constexpr int TEX_COORD_OFFSET = 2;
    static constexpr int COLOR_OFFSET = 4;
    static constexpr int HEIGHT_OFFSET = 8;
    static constexpr int VERTEX_SIZE = 9;
    /// In bytes.
    static constexpr int QUAD_SIZE = 4 * VERTEX_SIZE * sizeof(float);

    struct Blade {
        Point left;  ///< its two feet on the ground
        Point right;
        double height = 0;
        double sway = 0;  ///< -1 to 1; positive leans to the right
        double velocity = 0;
    };

    void initializeZones(std::span<const GrassZone> zones, const SectionDescriptor& sectionDescriptor);
    void reset();
    /// One frame of the springs, pushed by the wind and by the objects that brush through.
    void calculateSway(double time, const Wind* wind, std::span<const Ref<SwayObject>> swayObjects = {});

    /// From left to right.
    const std::vector<Blade>& blades() const { return _blades; }
    int numQuads() const { return static_cast<int>(_blades.size()); }
    int numVertices() const { return 4 * numQuads(); }
    /// Each blade's top left, top right, bottom right and bottom left. Floats are too coarse for a place far down the
    /// track, so x is measured from patchStartX().
    const std::vector<float>& vertexData() const { return _vertexData; }
    /// -1 after reset().
    double patchStartX() const { return _startX; }
    double patchEndX() const { return _blades.empty() ? -1 : _blades.back().right.x; }

private:
    void addBlade(const Texture& texture, Point left, Point right);
    void push(const SwayObject& object);

    std::vector<Blade> _blades;
    std::vector<float> _vertexData;
    double _startX = -1;
};

}  // namespace trx
