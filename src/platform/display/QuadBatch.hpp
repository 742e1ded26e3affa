#pragma once

#include "platform/core/Object.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BlendMode.hpp"
#include "platform/display/ColorMatrix.hpp"

#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace trx {

class ShaderProgram;

/// What a software driver builds its code of a draw for besides the program and the blending: whether each side of
/// the sampled texture is a power of two, and whether it repeats.
struct TextureShape {
    /// Of a texture of that many pixels.
    static TextureShape of(double width, double height, bool repeats) {
        const auto powerOfTwo = [](double side) {
            return side >= 1 && std::has_single_bit(static_cast<unsigned>(side));
        };
        return {powerOfTwo(width), powerOfTwo(height), repeats};
    }

    bool powerOfTwoWidth = false;
    bool powerOfTwoHeight = false;
    bool repeats = false;

    auto operator<=>(const TextureShape&) const = default;  // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads it
};

/// A combination that the driver builds code for once, in the frame that first draws with it: at least 25 ms each on
/// the software renderer, which a screen change meets by the dozen the first time.
struct DrawState {
    const ShaderProgram* program = nullptr;
    BlendMode blend = BlendMode::Normal;  ///< as drawn: Normal, Add or None
    bool intoTexture = false;
    std::optional<TextureShape> sampled;

    auto operator<=>(const DrawState&) const = default;  // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads it
};

/// What the quads of one draw call have in common.
struct DrawSettings {
    unsigned texture = 0;
    /// The texture's, which follows from it.
    TextureShape shape;
    BlendMode blendMode = BlendMode::Normal;
    const ColorMatrix* colorMatrix = nullptr;
    /// Takes the place of the ordinary programs.
    ShaderProgram* program = nullptr;
    /// In OpenGL's pixels.
    Rectangle scissor;

    bool operator==(const DrawSettings&) const = default;
};

/// The renderer's way to the GPU: collects quads for as long as their settings stay the same.
class QuadBatch {
public:
    struct Vertex {
        float x, y, w;  // clip space
        float u, v;
        Pixel tint;
    };
    using Vertices = std::array<Vertex, 4>;
    /// What a quad does not need. A batch in which no quad needs blending, or tinting, is drawn without.
    struct Traits {
        bool opaque = false;
        bool untinted = false;
    };

    QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;
    ~QuadBatch();

    void add(const Vertices& quad, const DrawSettings& settings, Traits traits);
    void flush();
    /// Makes the programs that nearly every screen draws with, which would otherwise be made at their first quads.
    void prepareCommonPrograms();
    /// Flushes, then draws the first indices of a vertex array of someone else's.
    void drawVertexArray(unsigned vertexArray, int indices, const DrawSettings& settings);

    /// The ordinary programs: a plain colour, a picture, or a tinted picture, each optionally recoloured.
    enum class Shading { Solid, Picture, Tinted };
    ShaderProgram& program(Shading shading, bool recolored);
    /// Draws a quad that covers no pixel into what is bound, with `state`'s program and blending and `texture`, as any
    /// other draw call would, so that the driver builds what that state needs. Neither hashed nor counted.
    void prepare(const DrawState& state, unsigned texture);

    /// Draw calls go into a texture, not the window.
    void setIntoTexture(bool intoTexture) { _intoTexture = intoTexture; }
    /// While on, keeps the state of each draw call that reaches the GPU.
    void recordStates(bool on) { _recording = on; }
    const std::set<DrawState>& recordedStates() const { return _recorded; }

    /// While muted, draw calls are counted but not made.
    void setMuted(bool muted) { _muted = muted; }
    bool muted() const { return _muted; }
    long drawCalls() const { return _drawCalls; }
    /// The next draw or clear that reaches the GPU first waits until the driver has done all that it was given.
    void waitBeforeDrawing() { _waitsBeforeDrawing = true; }
    void waitIfAsked();

    /// While started, a running hash of every quad and draw call that passes, muted or not, and of what else is mixed
    /// in: two walks of the display list that leave it at the same value send the GPU the same picture.
    std::uint64_t fingerprint() const { return _fingerprint; }
    /// Starts hashing afresh; `stop` ends it, and mixing does nothing until the next start.
    void startFingerprint() {
        _fingerprint = fingerprintSeed;
        _hashing = true;
    }
    void stopFingerprint() { _hashing = false; }
    void mix(std::span<const std::byte> bytes);
    void mix(double value) { mix(std::as_bytes(std::span(&value, 1))); }

    /// The vertex stage of every program that draws quads. It passes on `vec2 uv` and `vec4 tint`.
    static const char* const vertexSource;

private:
    void createBuffers();
    ShaderProgram& programFor(const DrawSettings& settings, Traits traits);
    void submit(unsigned vertexArray, int indices, const DrawSettings& settings, Traits traits);

    std::vector<Vertices> _quads;
    DrawSettings _settings;
    Traits _traits{true, true};
    std::array<Ref<ShaderProgram>, 6> _programs;
    bool _muted = false;
    bool _waitsBeforeDrawing = false;
    long _drawCalls = 0;
    static constexpr std::uint64_t fingerprintSeed = 0xCBF29CE484222325;
    std::uint64_t _fingerprint = fingerprintSeed;
    bool _hashing = false;
    bool _intoTexture = false;
    bool _recording = false;
    std::set<DrawState> _recorded;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
};

}  // namespace trx
