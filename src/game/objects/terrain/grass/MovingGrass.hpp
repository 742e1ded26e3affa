#pragma once

#include "game/objects/terrain/grass/Wind.hpp"
#include "platform/display/DisplayObject.hpp"

#include <vector>

namespace trx {

class GrassPatch;
class Mesh;
class ShaderProgram;
class SwayObject;
class TerrainSettings;
class Texture;

/// Draws the blades of all built sections in one call, and moves them once per drawn frame.
class MovingGrass : public DisplayObject {
public:
    static constexpr const char* PROGRAM_NAME_MOVING = "MovingGrass";
    static constexpr const char* PROGRAM_NAME_STATIC = "StaticGrass";
    /// The most blades that are drawn, and their vertices.
    static constexpr int BUFFER_QUAD_SIZE = 250;
    static constexpr int BUFFER_QUAD_SIZE_MAX_INDEX = 4 * BUFFER_QUAD_SIZE;

    /// A list of blade textures for the whole game. One of another atlas than the first is an ArgumentError.
    static void addGrassTexture(Texture& texture);
    static const std::vector<Ref<Texture>>& getGrassTextures();

    /// `grassSettings` is a quality of GrassSettings above the lowest.
    MovingGrass(Texture& grassTextureAtlasBase, const TerrainSettings& terrainSettings, int grassSettings);

    /// A patch must not be laid out anew while it is listed.
    void addGrassPatch(GrassPatch& patch);
    void removeGrassPatch(GrassPatch& patch);
    /// They push the blades at the highest quality. Those still listed are disposed with the grass.
    void addSwayObject(Ref<SwayObject> swayObject);
    void removeSwayObject(const SwayObject* swayObject);

    /// While false, the blades stay bent as they are.
    bool animationEnabled() const { return _animationEnabled; }
    void setAnimationEnabled(bool enabled) { _animationEnabled = enabled; }
    Texture& getGrassBaseTexture() const { return *_atlas; }

    Rectangle boundsUnder(const Matrix&) const override { return {}; }
    void render(Renderer& renderer) override;

protected:
    void construct() override;
    void onDispose() override;

private:
    void uploadVertices();
    void uploadSway();
    void animate();

    Ref<Texture> _atlas;
    int _quality;
    Wind _wind;
    std::vector<Ref<GrassPatch>> _patches;
    std::vector<Ref<SwayObject>> _swayObjects;
    bool _animationEnabled = true;
    double _animationTime = 0;

    Ref<ShaderProgram> _program;
    Ref<Mesh> _mesh;
    bool _patchesChanged = false;
    std::vector<float> _vertices;
    double _originX = 0;  // the world x that the vertices are measured from
    std::array<float, BUFFER_QUAD_SIZE_MAX_INDEX> _sway{};
};

}  // namespace trx
