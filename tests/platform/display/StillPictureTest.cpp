/*
 * Checks when a frame is drawn again and when the picture already in the window is kept. The
 * fixture paints a marker colour straight into the window with OpenGL, so a frame that draws wipes
 * it out and a kept frame leaves it standing. drawsNextFrame() holds that pixel against what
 * FrameLoop::pictureKept() reports for the step just run. The tests that count or skip frames rely
 * on pictureKept() alone.
 */
#include "platform/display/Animator.hpp"
#include "platform/display/BlurFilter.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Mesh.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/ShaderProgram.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Tween.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/runtime/Timers.hpp"
#include "support/RuntimeFixture.hpp"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace trx {
namespace {

constexpr Color red = 0xFF0000;
// Must equal the colour that drawsNextFrame() clears to. No object may show it at (5, 5), or a
// redrawn window would pass for a kept one.
constexpr Color marker = 0xFF00FF;  // painted over the window behind the game's back

/// Steps forward by a frame each fifth time it is drawn, as a pulse counted in drawn frames does.
class Ticker : public Quad {
public:
    Ticker() : Quad(10, 10, red) {}
    void render(Renderer& renderer) override {
        // countsFrame() is asked first, so a walk that does not count leaves the counter alone.
        // The counts 5, 10, 15 and so on move the square by one, from within the drawing itself.
        if (renderer.countsFrame() && ++counted % 5 == 0) setX(x() + 1);
        Quad::render(renderer);
    }
    int counted = 0;
};

/// A red 10x10 square of its own vertex buffer, which the renderer hands its transform and alpha as uniforms.
class MeshSquare : public DisplayObject {
public:
    MeshSquare() {
        // The corners run top left, top right, bottom left, bottom right, and both index triples
        // wind the same way. boundsUnder() repeats this 10x10 extent and has to change with it.
        _mesh->setVertices(0, std::vector<float>{0, 0, 10, 0, 0, 10, 10, 10});
        _mesh->setIndices(std::vector<std::uint16_t>{0, 1, 2, 1, 3, 2});
    }
    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.boundsOf({0, 0, 10, 10}); }
    void render(Renderer& renderer) override {
        // The colour goes out already multiplied by alpha: at alpha 0.5 the result is (0.5, 0, 0,
        // 0.5).
        ShaderProgram& program = ShaderProgram::named("mesh square", R"(
            layout(location = 0) in vec2 position;
            uniform mat3 transform;
            void main() {
                vec3 clip = transform * vec3(position, 1.0);
                gl_Position = vec4(clip.xy, 0.0, clip.z);
            })",
                                                      R"(
            uniform float alpha;
            out vec4 result;
            void main() { result = vec4(alpha, 0.0, 0.0, alpha); })");
        renderer.drawMesh(*_mesh, program, nullptr, 2);
    }

private:
    Ref<Mesh> _mesh = make<Mesh>(std::vector<std::vector<int>>{{2}});
};

/// A 720x480 window, so that a point is a pixel, with a red square at (100, 100).
class StillPicture : public RuntimeFixture {
protected:
    StillPicture() : RuntimeFixture({720, 480}) {
        stage.setColor(0);
        square->setPosition(100, 100);
    }

    /// Lets the picture settle (a picture that changed is drawn twice, and then kept), paints the marker into the
    /// window, makes the change and runs one frame. Gives whether that frame drew the window again.
    bool drawsNextFrame(std::string_view name, const std::function<void()>& change) {
        // Three steps run whatever pictureKept() says, because it tells of the last frame run and
        // not of changes made since. After that it may take up to ten in all.
        for (int frame = 0; frame < 3 || (frame < 10 && !loop.pictureKept()); ++frame) step();
        EXPECT_TRUE(loop.pictureKept()) << "the picture did not settle before " << name;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // glClear is clipped by the scissor test, so one left on could keep the marker out of part
        // of the window.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        change();
        step();
        // Two witnesses have to agree: the loop's own report, and the pixel, which is still the
        // marker only if nothing was drawn over it.
        const bool drawn = !loop.pictureKept();
        EXPECT_EQ(drawn, runtime().window().capture().at(5, 5) != marker) << "swapped or not, the window disagrees";
        return drawn;
    }

    Stage& stage = Stage::getInstance();
    FrameLoop& loop = FrameLoop::getInstance();
    // Initialised after stage, which it uses, and before the constructor's body, which positions
    // it.
    Ref<Quad> square = stage.addChild(make<Quad>(100, 100, red));
};

// The cases share one scene and run in order, so some lean on earlier ones: showing needs hiding,
// the upload needs the image still on the stage, and the filter's setting needs the filter already
// on the square.
TEST_F(StillPicture, AStillPictureIsNotDrawnAgainAndAnythingThatChangesItIsDrawnInTheNextFrame) {
    const Ref<Texture> picture = Texture::fromBitmap(Bitmap(4, 4, Pixel::of(red)));
    const Ref<Image> image = stage.addChild(make<Image>(picture));
    // Never given to a display object, yet filling it is expected to cause a drawing.
    const Ref<Mesh> mesh = make<Mesh>(std::vector<std::vector<int>>{{2}});
    const Ref<MeshSquare> meshSquare = stage.addChild(make<MeshSquare>());
    const auto blur = make<BlurFilter>(4, 0);
    stage.addChild(make<Quad>(50, 50, red))->setFilter(blur);
    const auto grey = make<ColorMatrixFilter>();
    grey->adjustSaturation(-1);
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"nothing", [] {}},
        {"a move", [&] { square->setX(101); }},
        {"a fade", [&] { square->setAlpha(0.5); }},
        {"a colour", [&] { square->setColor(0x00FF00); }},
        {"hiding", [&] { square->setVisible(false); }},
        {"showing", [&] { square->setVisible(true); }},
        {"a child added", [&] { stage.addChild(make<Quad>(1, 1)); }},
        {"pixels uploaded", [&] { picture->upload(Bitmap(1, 1, Pixel::of(0x00FF00))); }},
        {"a child removed", [&] { image->removeFromParent(); }},
        {"a filter", [&] { square->setFilter(grey); }},
        {"a filter's setting", [&] { grey->adjustBrightness(0.2); }},
        {"a blur's setting", [&] { blur->setBlurX(8); }},
        {"a tween", [&] { tween(square.get(), 0.02).to(Prop::Y, 300); }},
        {"a delayed call",
         [&] {
             // Has to fall due within the single step that follows the change.
             Timers::getInstance().after(1, {this, [&] { square->setY(0); }});
         }},
        {"a mesh filled",
         [&] {
             mesh->setVertices(0, std::vector<float>{0, 0});
         }},
        {"a mesh's object moved", [&] { meshSquare->setX(300); }},
        {"a mesh's object faded", [&] { meshSquare->setAlpha(0.5); }},
        {"the window resized",
         [&] {
             runtime().window().resized.dispatch({1440, 960});
         }},
        {"the window exposed", [&] { loop.requestPicture(); }},
        {"nothing, again", [] {}},
    };
    for (const auto& [change, make] : changes) {
        // The name decides the expectation: a case whose name starts with "nothing" must keep the
        // picture, any other must draw.
        EXPECT_EQ(drawsNextFrame(change, make), !std::string_view(change).starts_with("nothing")) << change;
    }
}

TEST_F(StillPicture, ReadyingTheDriverForDrawsToComeLeavesAStillPictureAloneUntilItIsDone) {
    Renderer& renderer = Renderer::getInstance();
    EXPECT_FALSE(drawsNextFrame("readying", [&] { renderer.prepareDrawStates(renderer.commonDrawStates()); }));
    for (int frame = 0; frame < 200 && renderer.preparesDrawStates(); ++frame) {
        step();
        EXPECT_TRUE(loop.pictureKept());
    }
    EXPECT_FALSE(renderer.preparesDrawStates());
    // The marker dates from drawsNextFrame(), so finding it in a corner and at the centre shows
    // that no step of the readying drew over it.
    const Snapshot window = runtime().window().capture();
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{360, 240}})
        EXPECT_EQ(window.at(x, y), marker) << x << ", " << y;
}

// Counting goes on while the picture is kept, so 20 steps add exactly 20. Any 20 counts in a row
// hold four multiples of 5, hence at least four drawings; at two drawings a move that makes eight,
// and ten leaves some room.
TEST_F(StillPicture, WhatCountsDrawnFramesCountsEachFrameOnceAndShowsWhenItMoves) {
    const Ref<Ticker> ticker = stage.addChild(make<Ticker>());
    step(3);
    const int before = ticker->counted;
    int drawn = 0;
    for (int frame = 0; frame < 20; ++frame) {
        step();
        drawn += loop.pictureKept() ? 0 : 1;
    }
    EXPECT_EQ(ticker->counted, before + 20) << "a frame walked twice counted twice";
    EXPECT_GE(drawn, 4) << "each step of the ticker is drawn";
    EXPECT_LE(drawn, 10) << "the frames between its steps are kept";
}

TEST_F(StillPicture, AFrameThatNobodySeesLeavesTheNextOneToBeDrawn) {
    step(3);
    skip(1);
    step();
    EXPECT_FALSE(loop.pictureKept());
    // The unseen frame starts the settling over: one drawing above, a second here, and then the
    // picture is kept.
    step(2);
    EXPECT_TRUE(loop.pictureKept());
}

}  // namespace
}  // namespace trx
