#pragma once

#include "platform/display/Bitmap.hpp"
#include "platform/display/BlendMode.hpp"
#include "platform/display/Matrix3D.hpp"
#include "platform/display/QuadBatch.hpp"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace trx {

class DisplayObject;
class Mesh;
class RenderTexture;
class ShaderProgram;
class Texture;

/// Walks the display list and turns it into batches of quads. It transforms in doubles and hands the GPU only clip
/// coordinates, so a picture is as sharp far down the track as at its start.
class Renderer {
    struct State {
        Matrix transform;               // from the object's space to the plane that it lies in
        std::optional<Matrix3D> plane;  // from that plane to the stage's space; none for the stage's own plane
        double alpha = 1;
        bool cullBackFaces = false;
        bool culled = false;
        DrawSettings settings;
    };
    struct Target {
        unsigned framebuffer = 0;
        Rectangle viewport;  // in OpenGL's pixels
        Rectangle area;      // what it shows, in points
        Matrix toClip;
        bool isWindow = false;
    };

public:
    using Corners = std::array<Point, 4>;
    using Tints = std::array<Pixel, 4>;
    static constexpr Corners wholeTexture{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    static Corners cornersOf(const Rectangle& r) {
        return {{{r.x, r.y}, {r.right(), r.y}, {r.x, r.bottom()}, {r.right(), r.bottom()}}};
    }

    static Renderer& getInstance();

    Renderer();
    ~Renderer();

    /// Makes the programs that the game's screens draw with, its quads' and its blur's. Made at the start, where the
    /// driver has to compile them it does so in one frame, before the first screen's pictures are read, and not in the
    /// later frames that first draw with each, whose pictures it would add to.
    void prepareCommonPrograms();

    // For render() overrides. The state is restored when render() returns.

    /// Draws a child: its transform, alpha, blend mode and filter, then its render(). Skips one that cannot be seen.
    void draw(DisplayObject& object);
    /// Draws four corners of the current object's space; without a texture, in plain colour.
    void drawQuad(const Corners& corners, const Texture* texture, const Corners& texCoords, const Tints& tints);
    /// Draws a whole texture into a rectangle.
    void drawTexture(const Texture& texture, const Rectangle& rectangle, Pixel tint = {255, 255, 255, 255});
    /// Draws the first triangles of a mesh in one call of its own.
    void drawMesh(const Mesh& mesh, ShaderProgram& program, const Texture* texture, int triangles);

    void transformBy(const Matrix& matrix) { _state.transform = _state.transform * matrix; }
    void transformBy(const Matrix3D& matrix);
    /// If the current space is upright and shown at `texelsPerPoint`, nudges it so that `corner` lies on a whole pixel.
    void snapToPixel(Point corner, Point texelsPerPoint);
    void cullBackFaces();
    void clipTo(const Rectangle& rectangle);
    void setColorMatrix(const ColorMatrix& matrix);
    const ColorMatrix* colorMatrix() const { return _state.settings.colorMatrix; }

    /// From the current object's space to the plane that it lies in, which is the stage's unless a 3D sprite turns it.
    const Matrix& transform() const { return _state.transform; }
    void setTransform(const Matrix& matrix) { _state.transform = matrix; }
    /// What can be seen of that plane; none if it is turned.
    std::optional<Rectangle> visibleArea() const;
    double pixelsPerPoint() const { return _target.viewport.height / _target.area.height; }

    /// Draws into a texture, or the window, from a fresh state for as long as it exists. Passes may nest.
    class Pass {
    public:
        /// `area` is the rectangle, in points, that the texture shows.
        Pass(Renderer& renderer, const RenderTexture& texture, const Rectangle& area);
        /// `viewport` is in OpenGL's pixels, counted from the bottom left.
        Pass(Renderer& renderer, const Rectangle& viewport, const Rectangle& area);
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass();

        void clear(Color color, double alpha);
        /// Draws an object even if it is invisible.
        void draw(DisplayObject& object, const Matrix& matrix = {}, double alpha = 1);
        /// Overwrites the whole target with what `program` makes of `source`.
        void fill(ShaderProgram& program, const Texture& source);
        /// Of a texture; the window has Window::capture().
        Bitmap readPixels();

    private:
        Pass(Renderer& renderer, const Target& target);

        Renderer& _renderer;
        Target _outerTarget;
        State _outerState;
    };

    // Readying the driver for draws to come.

    /// Has the driver build the code of each state in the frames to come, before anything draws with it, through
    /// prepareQueuedDrawStates(), instead of in the frame that first draws with it. An empty list stops that.
    void prepareDrawStates(std::vector<DrawState> states);
    /// Those of commonDrawStates() for this stage, in a game in a window; headless, in tests and pilot, none.
    void prepareCommonDrawStates();
    /// Goes on with those for `milliseconds`, and one state at least, drawing nothing that shows. The stage calls it
    /// after each frame's picture.
    void prepareQueuedDrawStates(double milliseconds);
    bool preparesDrawStates() const { return _preparation != nullptr; }
    /// Those that commonDrawStates() gives for this stage.
    std::vector<DrawState> commonDrawStates();
    /// While on, keeps the state of each draw call that reaches the GPU, for a test.
    void recordDrawStates(bool on) { _batch.recordStates(on); }
    const std::set<DrawState>& recordedDrawStates() const { return _batch.recordedStates(); }

    /// Sends what is pending to the GPU.
    void flush() { _batch.flush(); }
    /// Waits until the GPU has drawn everything. For measuring.
    void finish();
    /// Since the renderer was made. Those of a frame that is not shown count too, though they never reach the GPU.
    long drawCalls() const { return _batch.drawCalls(); }

    // Telling whether a frame would look like the last one.

    /// Runs `draw`, which draws the window's picture, and gives a hash of all that it sent the GPU (quads, meshes,
    /// uniforms, clears, passes into textures included) and of the changes noted since the renderer was made. Two
    /// pictures with the same fingerprint are the same. A `probe` sends nothing to the window, only to textures;
    /// `again` says that the frame has been walked already, so what counts drawn frames does not count this time.
    std::uint64_t fingerprint(const std::function<void()>& draw, bool probe, bool again);
    /// False while a frame's display list is walked for the second time.
    bool countsFrame() const { return !_walkedAgain; }
    /// Something that the GPU holds, and a later draw call would show, has changed: the pixels of a texture, the
    /// vertices of a mesh, a uniform. Made inside a fingerprinted drawing, the change is part of its fingerprint.
    void noteContentChange() { ++_contentChanges; }
    /// Called by ShaderProgram for each uniform that it sets.
    void noteUniform(std::span<const float> values);

private:
    struct Preparation;

    void drawUnconditionally(DisplayObject& object);
    void setTarget(const Target& target);
    void updateCulling();
    /// (x, y, w) of clip space for a point of the current object's space.
    Point3 project(Point local) const;

    State _state;
    Target _target;
    Point3 _eye;
    QuadBatch _batch;
    std::deque<ColorMatrix> _colorMatrices;  // those of the outermost pass so far; settings point into it
    std::size_t _colorMatricesUsed = 0;
    std::uint64_t _contentChanges = 0;
    bool _fingerprinting = false;
    bool _probing = false;
    bool _walkedAgain = false;
    std::unique_ptr<Preparation> _preparation;
};

}  // namespace trx
