/*
 * Gathers the blades of the listed patches into one mesh and draws them together. Adding or
 * removing a patch merely sets a flag; the next render() copies the vertices again. Sway travels
 * in a second, smaller stream, so that animation need not resend the vertices. The springs live in
 * the patches, and the vertex shader turns their sway into bent blades.
 */
#include "game/objects/terrain/grass/MovingGrass.hpp"

#include "game/objects/terrain/TerrainSettings.hpp"
#include "game/objects/terrain/grass/GrassGeneratorSettings.hpp"
#include "game/objects/terrain/grass/GrassPatch.hpp"
#include "game/objects/terrain/grass/GrassSettings.hpp"
#include "game/objects/vehicle/parts/SwayObject.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/Mesh.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/ShaderProgram.hpp"
#include "platform/display/Texture.hpp"

#include <algorithm>

namespace trx {

namespace {

// Added per counted frame, however long that frame took.
constexpr double animationDelta = 0.04;
constexpr std::size_t floatsPerBlade = 4 * GrassPatch::VERTEX_SIZE;

// The values index the vertex layouts that construct() gives the mesh, so both must keep the same
// order.
enum Stream { VertexStream, SwayStream };

// The line break at the start ends the #define that construct() puts in front. A sway of 1 moves
// the top of a blade 40 high by 40 sideways and about 11.7 down; the lower vertices have height 0
// and stay put.
constexpr const char* vertexSource = R"(
    layout(location = 0) in vec2 position;
    layout(location = 1) in vec2 texCoord;
    layout(location = 2) in vec4 color;
    layout(location = 3) in float height;
    layout(location = 4) in float sway;
    uniform mat3 transform;
    uniform float alpha;
    out vec2 uv;
    out vec4 tint;
    void main() {
        vec2 place = position;
    #if BENDS
        const float maxSwayAngle = radians(45.0);
        place += height * vec2(sway, 1.0 - cos(sway * maxSwayAngle));
    #endif
        vec3 clip = transform * vec3(place, 1.0);
        gl_Position = vec4(clip.xy, 0.0, clip.z);
        uv = texCoord;
        tint = color * alpha;
    })";

constexpr const char* fragmentSource = R"(
    in vec2 uv;
    in vec4 tint;
    uniform sampler2D image;
    out vec4 result;
    void main() { result = texture(image, uv) * tint; })";

struct GrassTextures {
    std::vector<Ref<Texture>> list;
};

std::vector<std::uint16_t> bladeIndices() {
    std::vector<std::uint16_t> indices;
    // Two triangles share the corners 0 and 2 of a blade; the second blade uses 4, 5, 6 and 4, 6,
    // 7. The highest index is 999, well within 16 bits.
    for (int first = 0; first < MovingGrass::BUFFER_QUAD_SIZE_MAX_INDEX; first += 4) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(first + corner));
    }
    return indices;
}

}  // namespace

void MovingGrass::addGrassTexture(Texture& texture) {
    if (!GrassGeneratorSettings::addFromSameAtlas(singleton<GrassTextures>().list, texture)) {
        throw ArgumentError("GrassPatch.addTexture() Texture must be texture in the same atlas!");
    }
}

const std::vector<Ref<Texture>>& MovingGrass::getGrassTextures() {
    return singleton<GrassTextures>().list;
}

MovingGrass::MovingGrass(Texture& grassTextureAtlasBase, const TerrainSettings& terrainSettings, int grassSettings)
    : _atlas(&grassTextureAtlasBase),
      _quality(grassSettings),
      _wind(toUint32(terrainSettings.movingGrassWindGenSeed), terrainSettings.movingGrassWindAmplitude) {}

void MovingGrass::construct() {
    DisplayObject::construct();
    setTouchable(false);

    const bool bends = _quality >= GrassSettings::HIGH;
    _program = &ShaderProgram::named(bends ? PROGRAM_NAME_MOVING : PROGRAM_NAME_STATIC,
                                     std::string(bends ? "#define BENDS 1" : "#define BENDS 0") + vertexSource,
                                     fragmentSource);
    // Position, texture coordinates, colour and height make up the 9 floats of the first stream,
    // and sway is the second. Together they fill the shader's locations 0 to 4 in order.
    _mesh = make<Mesh>(std::vector<std::vector<int>>{{2, 2, 4, 1}, {1}});
    _mesh->setIndices(bladeIndices());
    _vertices.reserve(BUFFER_QUAD_SIZE * floatsPerBlade);
}

void MovingGrass::addGrassPatch(GrassPatch& patch) {
    _patches.emplace_back(&patch);
    _patchesChanged = true;
}

void MovingGrass::removeGrassPatch(GrassPatch& patch) {
    if (std::erase(_patches, &patch) > 0) _patchesChanged = true;
}

void MovingGrass::addSwayObject(Ref<SwayObject> swayObject) {
    _swayObjects.push_back(std::move(swayObject));
}

void MovingGrass::removeSwayObject(const SwayObject* swayObject) {
    const auto listed = std::ranges::find(_swayObjects, swayObject, &Ref<SwayObject>::get);
    if (listed != _swayObjects.end()) _swayObjects.erase(listed);
}

void MovingGrass::render(Renderer& renderer) {
    const bool moves = _animationEnabled && _quality >= GrassSettings::HIGH;
    if (moves && renderer.countsFrame()) animate();
    if (_patchesChanged) uploadVertices();
    // A changed patch list shifts blades to other slots, so their sway is sent again even when
    // nothing moves. The flag is cleared after both uploads have read it.
    if (_patchesChanged || moves) uploadSway();
    _patchesChanged = false;

    renderer.transformBy(Matrix::translation(_originX, 0));
    // Two triangles per blade: 3 blades are 108 floats, and 2 * 108 / 36 gives 6.
    renderer.drawMesh(*_mesh, *_program, _atlas, static_cast<int>(2 * _vertices.size() / floatsPerBlade));
}

void MovingGrass::onDispose() {
    // The list is emptied first, so an object that removes itself while being disposed cannot
    // disturb the loop.
    for (SwayObject* object : std::exchange(_swayObjects, {})) object->dispose();
    _patches.clear();
    _mesh.disposeAndReset();
    DisplayObject::onDispose();
}

void MovingGrass::uploadVertices() {
    _vertices.clear();
    for (const GrassPatch* patch : _patches) {
        const std::size_t first = _vertices.size();
        // Patches without blades add no floats, so the origin ends up being that of the first
        // patch that has some.
        if (first == 0) _originX = patch->patchStartX();

        const auto& data = patch->vertexData();
        // Cuts off at 250 blades. Both sizes are multiples of a blade's 36 floats, so no blade is
        // split.
        const std::size_t count = std::min(data.size(), BUFFER_QUAD_SIZE * floatsPerBlade - first);
        _vertices.insert(_vertices.end(), data.data(), data.data() + count);
        for (std::size_t vertex = first; vertex < _vertices.size(); vertex += GrassPatch::VERTEX_SIZE) {
            // With an origin of 10000, a patch starting at 12500 is shifted by 2500; render() adds
            // the origin back through its transform.
            _vertices[vertex + GrassPatch::POSITION_OFFSET] += static_cast<float>(patch->patchStartX() - _originX);
        }
    }
    _mesh->setVertices(VertexStream, _vertices);
}

/// Only a blade's first two vertices, the upper ones, move.
void MovingGrass::uploadSway() {
    // Walks patches and blades in the order of uploadVertices(), so that slots and blades match.
    // Slots past the last blade keep old values but are not drawn.
    std::size_t vertex = 0;
    for (const GrassPatch* patch : _patches) {
        for (const GrassPatch::Blade& blade : patch->blades()) {
            if (vertex == _sway.size()) break;
            _sway[vertex] = _sway[vertex + 1] = static_cast<float>(blade.sway);
            vertex += 4;
        }
    }
    _mesh->setVertices(SwayStream, _sway);
}

void MovingGrass::animate() {
    _animationTime += animationDelta;
    std::span<const Ref<SwayObject>> pushers;
    // Below this quality the span stays empty and wind alone moves the blades.
    if (_quality >= GrassSettings::ULTRA) pushers = _swayObjects;
    for (GrassPatch* patch : _patches) patch->calculateSway(_animationTime, &_wind, pushers);
}

}  // namespace trx
