/*
 * Gathers quads in memory and turns each run with equal settings into one indexed draw call. Quads
 * go from add() through flush() to submit(), which picks program and blending; vertex arrays from
 * elsewhere join at submit() after a flush, so the drawing order holds. Hashing and counting come
 * before the test for muting, so a muted walk leaves the same fingerprint as a drawn one. Buffers
 * and programs are made when first needed, which keeps a batch that never draws free of OpenGL
 * calls.
 */
#include "platform/display/QuadBatch.hpp"

#include "platform/display/ShaderProgram.hpp"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

namespace trx {

// The third component of the position becomes w, so the GPU divides by it and interpolates uv in
// perspective. Depth is always 0.
const char* const QuadBatch::vertexSource = R"(
    layout(location = 0) in vec3 position;
    layout(location = 1) in vec2 texCoord;
    layout(location = 2) in vec4 color;
    out vec2 uv;
    out vec4 tint;
    void main() {
        gl_Position = vec4(position.xy, 0.0, position.z);
        uv = texCoord;
        tint = color;
    })";

namespace {

constexpr std::size_t capacity = 4096;  // quads; their vertices fit 16-bit indices

// COLOR and RECOLORED are defined by the text that program() puts in front. Colours arrive
// multiplied by their alpha; the matrix works on straight ones, so they are divided first and
// multiplied again after. The lower limit of 0.0001 avoids dividing by zero where nothing is
// visible.
constexpr const char* fragmentSource = R"(
    in vec2 uv;
    in vec4 tint;
    out vec4 result;
    uniform sampler2D image;
    uniform mat4 factors;
    uniform vec4 offsets;
    void main() {
        result = COLOR;
    #if RECOLORED
        vec4 straight = clamp(vec4(result.rgb / max(result.a, 0.0001), result.a) * factors + offsets, 0.0, 1.0);
        result = vec4(straight.rgb * straight.a, straight.a);
    #endif
    })";

// The values lie in rows of five, one row for each resulting channel: four factors and then an
// offset. Red takes its factors from 0 to 3 and its offset from 4.
void setColorMatrix(ShaderProgram& program, const ColorMatrix& matrix) {
    const auto& m = matrix.values;
    // The matrix is part of the batch's settings, which are hashed in every walk, muted or not.
    program.setUniformUnnoted("factors", {m[0], m[1], m[2], m[3], m[5], m[6], m[7], m[8], m[10], m[11], m[12], m[13],
                                          m[15], m[16], m[17], m[18]});
    program.setUniformUnnoted("offsets", {m[4], m[9], m[14], m[19]});
}

/// The blending that a batch is drawn with: one with nothing transparent in it needs none.
BlendMode blendFor(const DrawSettings& settings, QuadBatch::Traits traits) {
    // Opaque quads still need blending when they are added to what lies below, or when a colour
    // matrix might lower their alpha.
    const bool covers = traits.opaque && settings.blendMode == BlendMode::Normal && !settings.colorMatrix;
    return covers ? BlendMode::None : settings.blendMode;
}

void setBlendMode(BlendMode mode) {
    if (mode == BlendMode::None) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // The source factor is one because colours already carry their alpha. Add changes only the
    // colour's factor; alpha accumulates as in normal blending.
    glBlendFuncSeparate(GL_ONE, mode == BlendMode::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

QuadBatch::QuadBatch() {
    _quads.reserve(capacity);
}

QuadBatch::~QuadBatch() {
    // The vertex array stands for all three names, as createBuffers() makes them together.
    if (_vertexArray == 0) return;
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void QuadBatch::createBuffers() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < capacity; ++quad) {
        // Two triangles share the edge between corners 1 and 2. Quad 1 gets 4, 5, 6, 5, 7, 6, and
        // the last vertex of a full batch is 16383.
        for (const std::size_t corner : {0, 1, 2, 1, 3, 2}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    // Each attribute remembers the buffer bound at its call, so this comes first. Later uploads
    // refill the same buffer and leave the layout valid.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);

    const auto attribute = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Bytes are normalized, so a tint's 255 reaches the shader as 1.0; floats pass unchanged.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, offsetof(Vertex, x));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
}

void QuadBatch::add(const Vertices& quad, const DrawSettings& settings, Traits traits) {
    if (settings != _settings || _quads.size() == capacity) {
        // The waiting quads must go out before their settings are overwritten. The settings hold
        // the colour matrix and the program by pointer and are read only in flush(), so both must
        // stay alive and unchanged until then.
        flush();
        _settings = settings;
    }
    _quads.push_back(quad);
    // One quad that needs blending or a tint decides for the whole batch.
    _traits = {_traits.opaque && traits.opaque, _traits.untinted && traits.untinted};
}

void QuadBatch::mix(std::span<const std::byte> bytes) {
    if (!_hashing) return;
    // FNV-1a over whole words: quick, and a vertex that moves by one bit changes the hash.
    constexpr std::uint64_t prime = 0x100000001B3;
    std::uint64_t hash = _fingerprint;
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= bytes.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        hash = (hash ^ word) * prime;
    }
    // The bytes that fill no whole word go in singly: 20 bytes make two words and four single
    // steps.
    for (; i < bytes.size(); ++i) hash = (hash ^ static_cast<std::uint64_t>(bytes[i])) * prime;
    // Multiplying carries differences only upwards, so the high bits are folded back into the low
    // ones.
    _fingerprint = hash ^ (hash >> 29U);
}

void QuadBatch::flush() {
    if (_quads.empty()) return;
    const auto indices = static_cast<int>(_quads.size() * 6);
    static_assert(sizeof(Vertices) == 4 * (6 * sizeof(float)), "vertices are hashed as they lie, with no padding");
    mix(std::as_bytes(std::span(_quads)));
    if (!_muted) {
        if (_vertexArray == 0) createBuffers();
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_quads.size() * sizeof(Vertices)), _quads.data(),
                     GL_STREAM_DRAW);
    }
    // The upload has copied the vertices and the index count was taken above, so the list can be
    // emptied. It keeps its capacity for the next batch.
    _quads.clear();
    // The traits start again from true, the neutral value for the conjunction in add().
    submit(_vertexArray, indices, _settings, std::exchange(_traits, {true, true}));
}

void QuadBatch::drawVertexArray(unsigned vertexArray, int indices, const DrawSettings& settings) {
    flush();
    // Nothing is known of these vertices, so the empty traits claim neither opaque nor untinted.
    submit(vertexArray, indices, settings, {});
}

ShaderProgram& QuadBatch::program(Shading shading, bool recolored) {
    // A software renderer pays for every instruction at every pixel, so each common case has a program that does no
    // more. Each program also holds about a megabyte of the driver's memory for good, so the rare recoloured pictures
    // share one, whose tint costs little beside the matrix.
    static constexpr std::array colors{"tint", "texture(image, uv)", "texture(image, uv) * tint"};
    static constexpr std::array names{"solid quads", "pictures", "tinted pictures"};
    const auto color = static_cast<std::size_t>(shading);
    // Two slots for each shading: tinted and recoloured is 2 * 2 + 1 = 5, the last of six.
    Ref<ShaderProgram>& program = _programs.at(color * 2 + (recolored ? 1 : 0));
    if (!program) {
        const std::string defines =
            std::string("#define COLOR ") + colors.at(color) + "\n#define RECOLORED " + (recolored ? "1" : "0");
        // The fragment source opens with a line break, which ends the last #define.
        program = make<ShaderProgram>(std::string(names.at(color)) + (recolored ? ", recoloured" : ""), vertexSource,
                                      defines + fragmentSource);
    }
    return *program;
}

void QuadBatch::prepareCommonPrograms() {
    // All but solid recoloured quads.
    program(Shading::Solid, false), program(Shading::Picture, false), program(Shading::Tinted, false);
    program(Shading::Tinted, true);
}

ShaderProgram& QuadBatch::programFor(const DrawSettings& settings, Traits traits) {
    const bool recolored = settings.colorMatrix != nullptr;
    // Texture 0 means a plain colour whatever the traits say. A recoloured picture takes the
    // tinted program even if untinted.
    const Shading shading = settings.texture == 0           ? Shading::Solid
                            : traits.untinted && !recolored ? Shading::Picture
                                                            : Shading::Tinted;
    ShaderProgram& chosen = program(shading, recolored);
    // Pictures with different matrices share this program, so the matrix is set again for each
    // draw.
    if (recolored) setColorMatrix(chosen, *settings.colorMatrix);
    return chosen;
}

void QuadBatch::waitIfAsked() {
    if (std::exchange(_waitsBeforeDrawing, false)) glFinish();
}

void QuadBatch::submit(unsigned vertexArray, int indices, const DrawSettings& settings, Traits traits) {
    ++_drawCalls;
    if (_hashing) {
        // The program counts by its address, so fingerprints compare only within one run. The
        // shape is left out because it follows from the texture.
        for (const double value : {static_cast<double>(vertexArray), static_cast<double>(indices),
                                   static_cast<double>(settings.texture), static_cast<double>(settings.blendMode),
                                   static_cast<double>(reinterpret_cast<std::uintptr_t>(settings.program)),
                                   settings.scissor.x, settings.scissor.y, settings.scissor.width,
                                   settings.scissor.height, traits.opaque ? 1.0 : 0.0, traits.untinted ? 1.0 : 0.0}) {
            mix(value);
        }
        if (settings.colorMatrix) mix(std::as_bytes(std::span(settings.colorMatrix->values)));
    }
    if (_muted) return;
    waitIfAsked();
    ShaderProgram& chosen = settings.program ? *settings.program : programFor(settings, traits);
    chosen.use();
    const BlendMode blend = blendFor(settings, traits);
    if (_recording) {
        // A set keeps each state once, however many calls repeat it. Without a texture there is no
        // shape to record.
        _recorded.insert(
            {&chosen, blend, _intoTexture, settings.texture ? std::optional(settings.shape) : std::nullopt});
    }
    setBlendMode(blend);
    glScissor(static_cast<GLint>(settings.scissor.x), static_cast<GLint>(settings.scissor.y),
              static_cast<GLsizei>(settings.scissor.width), static_cast<GLsizei>(settings.scissor.height));
    glBindTexture(GL_TEXTURE_2D, settings.texture);
    glBindVertexArray(vertexArray);
    // The null pointer is an offset: indices are read from the start of the buffer that the vertex
    // array remembers.
    glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_SHORT, nullptr);
}

void QuadBatch::prepare(const DrawState& state, unsigned texture) {
    // Waiting quads are drawn first, into the target they were meant for. The state's program must
    // not be null.
    flush();
    waitIfAsked();
    if (_vertexArray == 0) createBuffers();
    // The same calls as a batch's, down to the vertices' upload: all of a quad's corners in one point cover nothing.
    const Vertices nowhere{};
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof nowhere, nowhere.data(), GL_STREAM_DRAW);
    state.program->use();
    setBlendMode(state.blend);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(_vertexArray);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace trx
