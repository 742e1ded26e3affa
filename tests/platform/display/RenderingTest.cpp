/*
 * Draws small scenes and compares the pixels read back, and beside them bounds, hit tests, error
 * texts, memory and draw calls. The Rendering fixture gives a black stage and a picture of four
 * colours; KeptPrograms adds a folder of linked shader programs, and Swatch draws a mesh of its
 * own with a program handed to it or its default one. Frames matter as much as calls: cached
 * filter textures, the driver's compiler and programs on trial are let go or settled as frames
 * pass, so the step() and snapshot() calls in these tests cannot be moved freely.
 */
#include "platform/core/Errors.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/BlurFilter.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Mesh.hpp"
#include "platform/display/NineSliceImage.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/ShaderProgram.hpp"
#include "platform/display/Sprite3D.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/runtime/LiveMark.hpp"
#include "support/AllocationCounter.hpp"
#include "support/CapturedStderr.hpp"
#include "support/RuntimeFixture.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <tuple>

#ifdef __SANITIZE_ADDRESS__
// Under AddressSanitizer memory does not come from glibc's heap, so mallinfo2() would miss it;
// this is the sanitizer runtime's own count.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace trx {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Colours are 0xRRGGBB without alpha, the form in which the tests compare a snapshot's pixels.
constexpr Color red = 0xFF0000;
constexpr Color green = 0x00FF00;
constexpr Color blue = 0x0000FF;
constexpr Color white = 0xFFFFFF;

/// What the process's heap holds, whichever allocator serves it.
double heldBytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    // Large blocks are mapped separately and appear only in hblkhd, so both numbers are needed for
    // the bytes in use.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
}

/// A 720x480 window, so that a point is a pixel.
class Rendering : public RuntimeFixture {
protected:
    // On a black stage, a pixel of 0 means in these tests that nothing was drawn there.
    Rendering() : RuntimeFixture({720, 480}) { stage.setColor(0); }

    /// 100x100: red and green above, blue and white below.
    static Ref<Texture> quarters(const TextureOptions& options = {}) {
        // No two quarters are alike, so a picture that is turned, mirrored or upside down shows a
        // wrong colour near its corners.
        Bitmap bitmap(100, 100, Pixel::of(red));
        bitmap.draw(Bitmap(50, 50, Pixel::of(green)), 50, 0);
        bitmap.draw(Bitmap(50, 50, Pixel::of(blue)), 0, 50);
        bitmap.draw(Bitmap(50, 50, Pixel::of(white)), 50, 50);
        return Texture::fromBitmap(bitmap, options);
    }

    Stage& stage = Stage::getInstance();
};

TEST_F(Rendering, AnObjectIsDrawnWhereItsBoundsAre) {
    auto parent = stage.addChild(make<Sprite>());
    parent->setPosition(300, 200);
    parent->setScaleX(2);
    auto image = parent->addChild(make<Image>(quarters()));
    image->alignPivot();
    // Turned about its middle, the picture covers -50 to 50 both ways. The parent doubles that in
    // x and moves it, giving x 200 to 400 and y 150 to 250. The quarter turn is clockwise: red
    // goes from the upper left to the upper right, and white from the lower right to the lower
    // left.
    image->setRotation(pi / 2);

    const Rectangle bounds = image->boundsIn(stage);
    EXPECT_NEAR(bounds.x, 200, 1e-9);
    EXPECT_NEAR(bounds.y, 150, 1e-9);
    EXPECT_NEAR(parent->width(), 200, 1e-9);
    const Snapshot picture = snapshot();
    EXPECT_EQ(picture.at(398, 151), red);
    EXPECT_EQ(picture.at(201, 248), white);
    EXPECT_EQ(picture.at(198, 248), 0U);

    // The clip is in the parent's own coordinates, so on the stage it covers x 300 to 500 and y
    // 200 to 300. Only the lower right quarter of the picture, now green, is left.
    parent->setClipRect(Rectangle{0, 0, 100, 100});
    EXPECT_EQ(snapshot().at(398, 151), 0U);
    EXPECT_EQ(snapshot().at(398, 248), green);
}

TEST_F(Rendering, ASkewLeansTheLeftEdgeAndShortensTheSides) {
    auto quad = stage.addChild(make<Quad>(100, 100, red));
    quad->setPosition(500, 100);
    // The side of 100 reaches 100 * sin 30° = 50 to the left and 100 * cos 30° = 86.6 down. The
    // bounds are therefore 100 + 50 wide and 50 * sqrt(3) high.
    quad->setSkewX(pi / 6);  // the left edge runs from (500, 100) to (450, 186.6)

    const Rectangle bounds = quad->boundsIn(stage);
    EXPECT_NEAR(bounds.x, 450, 1e-9);
    EXPECT_NEAR(bounds.width, 150, 1e-9);
    EXPECT_NEAR(bounds.height, 50 * std::sqrt(3), 1e-9);
    const Snapshot picture = snapshot();
    // The pixels lie close to either side of an edge. Ten rows down, the left edge has moved 10 *
    // tan 30° = 5.8 to x 494.2, so 497 is inside and 492 is not. At row 180 the right edge is at
    // 553.8, between 547 and 557.
    for (const auto& [x, y, color] : {std::tuple{452, 185, red},
                                      {497, 110, red},
                                      {492, 110, 0U},
                                      {547, 180, red},
                                      {557, 180, 0U},
                                      {452, 189, 0U}}) {
        EXPECT_EQ(picture.at(x, y), color) << x << ", " << y;
    }
}

TEST_F(Rendering, BlendingIsPremultiplied) {
    stage.setColor(0x000080);
    auto image = stage.addChild(make<Image>(Texture::fromColor(10, 10, red, 0.5)));
    const std::pair<BlendMode, Color> cases[] = {
        {BlendMode::Normal, 0x800040}, {BlendMode::Add, 0x800080}, {BlendMode::None, 0x800000}};
    // The source is red 0x80 with alpha 0.5, already multiplied. Normal keeps half of the stage's
    // blue, 0x40, Add keeps all 0x80 of it, and None puts the source in its place.
    for (const auto& [mode, expected] : cases) {
        image->setBlendMode(mode);
        EXPECT_EQ(snapshot().at(5, 5), expected);
    }
    // Auto blends like Normal here. The object's alpha halves the source again, to red 0x40 with
    // alpha 0.25, and three quarters of 0x80 leaves a blue of 0x60.
    image->setBlendMode(BlendMode::Auto);
    image->setAlpha(0.5);
    EXPECT_EQ(snapshot().at(5, 5), 0x400060U);
}

TEST_F(Rendering, ARenderTextureComesOutTheRightWayUp) {
    // At a scale of 2 the texture has 200x200 pixels, so (190, 10) in the bitmap is the point (95,
    // 5), in the green quarter. Reading back and drawing on the stage are checked separately,
    // since OpenGL counts rows from the bottom and either could come out upside down.
    const auto target = make<RenderTexture>(100, 100, 2);
    target->draw(*make<Image>(quarters()));
    EXPECT_EQ(target->toBitmap().at(190, 10).color(), green);
    stage.addChild(make<Image>(target));
    EXPECT_EQ(snapshot().at(5, 95), blue);
}

TEST_F(Rendering, ARenderTextureForLaterTakesMemoryOnlyWhenDrawnIntoAndShowsNothingBefore) {
    // The size is known at once while the handle stays 0. An image of the texture can be on the
    // stage before then and lets the red quad beneath it show.
    const auto later = RenderTexture::ofStageWhenDrawnInto();
    EXPECT_EQ(later->width(), stage.stageWidth());
    stage.addChild(make<Quad>(50, 50, red));
    stage.addChild(make<Image>(later));
    EXPECT_EQ(snapshot().at(10, 10), red);
    EXPECT_EQ(later->handle(), 0U);

    later->draw(*make<Image>(quarters()));
    EXPECT_NE(later->handle(), 0U);
    EXPECT_EQ(later->nativeWidth(), stage.viewport().width);
    // The quad covers only 0 to 50, so green at (60, 10) can come from nothing but the texture.
    const Snapshot picture = snapshot();
    EXPECT_EQ(picture.at(10, 10), red) << "only the red of the picture, at the same place";
    EXPECT_EQ(picture.at(60, 10), green);
    EXPECT_EQ(picture.at(120, 10), 0U) << "transparent where nothing was drawn into it";

    const auto ahead = RenderTexture::ofStageWhenDrawnInto();
    // The result tells whether this call did the work: true the first time, false once the texture
    // has its pixels, whether from here or from draw().
    EXPECT_TRUE(ahead->takePixelsAhead());
    EXPECT_NE(ahead->handle(), 0U);
    EXPECT_FALSE(ahead->takePixelsAhead()) << "it has them already";
    EXPECT_FALSE(later->takePixelsAhead());
    EXPECT_EQ(ahead->toBitmap().at(5, 5).a, 0) << "taken ahead, it is still transparent";
}

TEST_F(Rendering, A3DSpriteIsItsFlatPictureUntilTurnedAndIsHitWhereItIsSeen) {
    auto image = stage.addChild(make<Image>(quarters()));
    image->setPosition(400, 100);
    const Snapshot flat = snapshot();
    auto card = stage.addChild(make<Sprite3D>());
    // Adding the image to the card takes it off the stage. At 0, 0 in a card at 400, 100 it stands
    // where it stood before, so the pictures can be compared pixel for pixel.
    card->addChild(image)->setPosition(0, 0);
    card->setPosition(400, 100);
    card->setRotationY(2 * pi);  // takes the way through perspective
    EXPECT_EQ(snapshot().pixels, flat.pixels);

    card->setRotationY(0.9);
    card->setRotationX(-0.4);
    card->setZ(-200);
    const Snapshot turned = snapshot();
    // Just across the middle from each other: only a perspective-correct texture has its corner there.
    for (const auto& [local, color] : {std::pair{Point{47, 47}, red}, std::pair{Point{53, 53}, white}}) {
        const Point seen = image->localToGlobal(local);
        EXPECT_EQ(turned.at(toInt32(seen.x), toInt32(seen.y)), color);
        EXPECT_NEAR((image->globalToLocal(seen) - local).length(), 0, 1e-9);
    }
    // The points lie one unit either side of the picture's right edge at 100, carried to where
    // that edge is seen after both turns. Outside it the touch falls through to the stage.
    EXPECT_EQ(stage.hitTest(image->localToGlobal({99, 99})), image.get());
    EXPECT_EQ(stage.hitTest(image->localToGlobal({101, 99})), &stage);

    // Half a turn shows the card's back, and with culling on nothing of it is drawn, so the whole
    // window keeps the stage's black.
    card->setRotationY(pi);
    card->setCullBackFaces(true);
    EXPECT_THAT(snapshot().pixels, testing::Each(0U));
}

TEST_F(Rendering, RepeatingGroundIsAsSharpFarAwayAsAtTheStart) {
    auto world = stage.addChild(make<Sprite>());
    auto ground = world->addChild(make<Image>(quarters({.repeat = true})));
    const auto pictureAt = [&](double x) {
        // The picture repeats every 100, so both starts should look the same. As floats, numbers
        // near 30 million lie 2 apart, and texture coordinates near 300,000 lie 1/32 apart, some 3
        // pixels of this picture. Only if the large parts cancel before anything is rounded to a
        // float can the two be equal; the quarter point below would be lost as well.
        ground->setCorners(Renderer::cornersOf({x, 0, 700, 400}));
        ground->setTexCoords(Renderer::cornersOf({x / 100, 0, 7, 4}));
        world->setX(-x + 0.25);
        return snapshot().pixels;
    };
    EXPECT_TRUE(pictureAt(0) == pictureAt(30'000'000));
}

TEST_F(Rendering, ANineSliceKeepsItsCorners) {
    // The middle of 2x2 at (60, 60) is what stretches, leaving corners of 60 at the upper left and
    // 38 at the lower right. Red therefore still ends at 50. Stretched as a whole to 400x300, the
    // picture would be red at (52, 48) too.
    auto frame = stage.addChild(make<NineSliceImage>(NineSlice{quarters(), {60, 60, 2, 2}}));
    frame->setSize(400, 300);
    const Snapshot picture = snapshot();
    EXPECT_EQ(picture.at(48, 48), red);
    EXPECT_EQ(picture.at(52, 48), green);
    EXPECT_EQ(picture.at(398, 298), white);
    EXPECT_EQ(picture.at(402, 298), 0U);
}

TEST_F(Rendering, FiltersRecolourBlurAndGlow) {
    auto quad = stage.addChild(make<Quad>(100, 100, red));
    quad->setPosition(100, 100);
    const auto grey = make<ColorMatrixFilter>();
    // Without saturation the three channels carry the luminance, to which red adds 0.299: of 255
    // that is 76, or 0x4C.
    grey->adjustSaturation(-1);
    quad->setFilter(grey);
    EXPECT_EQ(snapshot().at(150, 150), 0x4C4C4CU);

    // The blur goes sideways only. The red channel is about half at the quad's left edge and fades
    // outside it, while the row just above the quad stays black.
    quad->setFilter(make<BlurFilter>(4, 0));
    const Snapshot blurred = snapshot();
    EXPECT_NEAR(blurred.at(100, 150) >> 16, 140, 15);
    EXPECT_NEAR(blurred.at(95, 150) >> 16, 33, 15);
    EXPECT_EQ(blurred.at(150, 98), 0U);

    // The glow lies behind the quad, which keeps its pure red. Outside it the whole colour is
    // compared as one number, so a trace of green, worth 256 or more, would fail as well.
    quad->setFilter(BlurFilter::glow(blue, 1, 4, 1));
    EXPECT_EQ(snapshot().at(101, 150), red);
    EXPECT_NEAR(snapshot().at(98, 150), 0xB0, 0x30);
}

TEST_F(Rendering, ACachedBlurThatChangesFromFrameToFrameLooksAsOneMadeAfresh) {
    auto image = stage.addChild(make<Image>(quarters()));
    image->setPosition(100, 100);
    const auto cached = make<BlurFilter>(1, 1, 0.5);
    cached->setCached(true);
    // Changed in consecutive frames, it keeps its textures; between them it stands still for a frame, and lets one go.
    for (const auto& [blur, stillFrames] : {std::pair{1.0, 0}, {3.0, 0}, {6.0, 0}, {2.0, 2}, {6.0, 0}, {0.5, 1}}) {
        // The comparison below puts a fresh filter on the image, so the cached one has to be set
        // again in each round.
        image->setFilter(cached);
        cached->setBlurX(blur);
        cached->setBlurY(blur / 2);
        Snapshot kept = snapshot();
        // With still frames, the last of them is what gets compared: the blur must look the same
        // from its cache as when just computed. Going from 6 to 2 and back would show anything
        // left over from another size.
        for (int frame = 0; frame < stillFrames; ++frame) kept = snapshot();
        image->setFilter(make<BlurFilter>(blur, blur / 2, 0.5));
        EXPECT_EQ(kept.pixels, snapshot().pixels) << "at a blur of " << blur;
    }
}

/// A 100x100 square of its own vertex buffers: positions in one, a red or green per corner in the other.
class Swatch : public DisplayObject {
public:
    /// Drawn by `paint`, if given, else by a program that shades the corners.
    explicit Swatch(ShaderProgram* paint = nullptr) : _paint(paint) {
        // The corners come in the order upper left, upper right, lower left, lower right, with one
        // redness each: red above, green below. Both triangles share the edge from upper right to
        // lower left.
        _mesh->setVertices(0, std::vector<float>{0, 0, 100, 0, 0, 100, 100, 100});
        _mesh->setVertices(1, std::vector<float>{1, 1, 0, 0});
        _mesh->setIndices(std::vector<std::uint16_t>{0, 1, 2, 1, 3, 2});
    }

    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.boundsOf({0, 0, 100, 100}); }
    void render(Renderer& renderer) override {
        ++drawn;
        renderer.drawMesh(*_mesh, _paint ? *_paint : program(), nullptr, 2);
    }

    int drawn = 0;
    // The matrix is 3x3, so its third component goes to w and the GPU divides by it. Multiplying
    // all four channels by alpha gives the premultiplied colour that the blending expects. The
    // `paint` programs use this source too and ignore its colour.
    static constexpr const char* vertexSource = R"(
            layout(location = 0) in vec2 position;
            layout(location = 1) in float redness;
            uniform mat3 transform;
            uniform float alpha;
            out vec4 color;
            void main() {
                vec3 clip = transform * vec3(position, 1.0);
                gl_Position = vec4(clip.xy, 0.0, clip.z);
                color = vec4(redness, 1.0 - redness, 0.0, 1.0) * alpha;
            })";

private:
    static ShaderProgram& program() {
        return ShaderProgram::named("swatch", vertexSource, R"(
            in vec4 color;
            out vec4 result;
            void main() { result = color; })");
    }

    ShaderProgram* _paint = nullptr;
    // One inner list for each buffer, with the number of floats of each attribute in it: two for
    // `position` at location 0 and one for `redness` at location 1. This has to agree with the
    // vertex source.
    Ref<Mesh> _mesh = make<Mesh>(std::vector<std::vector<int>>{{2}, {1}});
};

TEST_F(Rendering, ACustomVertexBufferIsDrawnWithItsObjectsTransformAndAlpha) {
    auto swatch = stage.addChild(make<Swatch>());
    swatch->setPosition(300, 100);
    swatch->setRotation(pi / 2);  // red on the right, fading to green on the left
    const auto expectRedGreen = [](Color color, int red, int green) {
        EXPECT_NEAR(color >> 16, red, 2);
        EXPECT_NEAR(color >> 8 & 0xFF, green, 2);
        EXPECT_EQ(color & 0xFF, 0U);
    };
    // A point (x, y) of the swatch lands on (300 - y, 100 + x). The middle of the pixel at 298 is
    // 298.5, so y is 1.5 and redness 0.985, which is 251 of 255; at 250 it is 0.505, or 129, and
    // at 202 it is 0.025, or 6.
    const Snapshot picture = snapshot();
    expectRedGreen(picture.at(298, 102), 251, 4);
    expectRedGreen(picture.at(250, 150), 129, 126);
    expectRedGreen(picture.at(202, 198), 6, 249);
    EXPECT_EQ(picture.at(302, 102), 0U);
    EXPECT_EQ(picture.at(198, 198), 0U);

    swatch->setAlpha(0.5);
    expectRedGreen(snapshot().at(298, 102), 125, 2);
    const int drawn = swatch->drawn;
    // Nothing changed between these frames, and render() is still called once in each.
    step(2);
    EXPECT_EQ(swatch->drawn, drawn + 2);
}

/// Programs kept in a folder of the test's, as a game in a window keeps them in the user's cache.
class KeptPrograms : public Rendering {
protected:
    static constexpr const char* redSource = "1.0, 0.0, 0.0";
    static constexpr const char* blueSource = "0.0, 0.0, 1.0";

    // The folder is declared further down but is initialised before this body runs, as members
    // are.
    KeptPrograms() { ShaderProgram::keepBinariesIn(folder); }

    /// The colour drawn by a program of its own, made afresh as in a new game.
    Color paint(const char* rgb) {
        // The name stays "paint" for each colour, so the programs differ only in their sources.
        // The swatch holds a plain pointer to the program, which lives to the end of this method;
        // the swatch leaves the stage before that.
        const auto program =
            make<ShaderProgram>("paint", Swatch::vertexSource,
                                fmt::format("out vec4 result; void main() {{ result = vec4({}, 1.0); }}", rgb));
        const auto swatch = stage.addChild(make<Swatch>(program.get()));
        const Color color = snapshot().at(50, 50);
        swatch->removeFromParent();
        return color;
    }

    // Looks in the folder itself and not below it, so what lies in "set aside" is not counted
    // there. The files are sorted because a directory is listed in no fixed order.
    std::vector<std::filesystem::path> kept(const std::filesystem::path& in) const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(in)) {
            if (entry.path().extension() == ".program") files.push_back(entry.path());
        }
        std::ranges::sort(files);
        return files;
    }
    std::vector<std::filesystem::path> kept() const { return kept(folder); }

    const std::filesystem::path folder = dataFolder.path() + "/programs";
};

/// The driver's binary with one byte of its program changed, and the driver's own checksum of its program written
/// anew where the binary carries one as the software renderer's does: a size at 24 and, at 28, a CRC-32 of what
/// follows 32, left uninverted. The driver takes such a binary and dies in reading it.
std::string damagedUnderTheDriversChecksum(std::string binary) {
    constexpr std::size_t driverHeader = 32;
    binary.at(binary.size() / 2) ^= 0x5A;
    std::uint32_t size = 0;
    std::memcpy(&size, binary.data() + 24, sizeof size);
    // Where the size field does not match the bytes after the header, the layout is another
    // driver's: the binary goes back with just the one byte changed.
    if (binary.size() - driverHeader != size) return binary;
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t at = driverHeader; at < binary.size(); ++at) {
        // The cast keeps bytes of 0x80 and more from being sign-extended over the upper bits of
        // the checksum.
        crc ^= static_cast<unsigned char>(binary[at]);
        // One bit at a time: 0 - (crc & 1) is all ones if the lowest bit is set and 0 otherwise,
        // so the polynomial is mixed in only for a set bit.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    std::memcpy(binary.data() + 28, &crc, sizeof crc);
    return binary;
}

TEST_F(KeptPrograms, AreLinkedInALaterGameAndAnyThatIsNotWholeAndTheirsIsRefusedToldAndReplaced) {
    EXPECT_EQ(paint(redSource), red);
    ASSERT_EQ(kept().size(), 1U);
    const std::filesystem::path redFile = kept().front();
    const std::string redBinary = readFile(redFile);
    EXPECT_EQ(paint(blueSource), blue);
    ASSERT_EQ(kept().size(), 2U);
    // The files are sorted by name, which does not tell which program came last, so the blue one
    // is whichever is not the red.
    const std::filesystem::path blueFile = kept().front() == redFile ? kept().back() : kept().front();
    const std::string blueBinary = readFile(blueFile);
    EXPECT_EQ(stderrOf([&] { EXPECT_EQ(paint(redSource), red); }), "") << "linked from the kept binary";

    // A file begins with the hash of its program's sources and driver, then a checksum of all that follows and of
    // that hash, and the driver's format (4 bytes): 20 bytes before the driver's binary.
    constexpr std::size_t header = 20;
    // By that layout, bytes 0 to 7 are the hash, 8 to 15 the checksum, 16 to 19 the format, and
    // the driver's binary starts at 20.
    const std::string redDriversBinary = redBinary.substr(header);
    const std::string blueDriversBinary = blueBinary.substr(header);
    const std::string redFormat = redBinary.substr(16, 4);
    // No single check catches all of these. The blue file is sound in itself and only its hash
    // shows that it belongs to another program. Under the red hash, its checksum fails because the
    // hash is part of what it covers. The binary with the driver's checksum renewed is caught only
    // by the file's own.
    const std::pair<const char*, std::string> damages[] = {
        {"the blue program's binary under the red program's hash", redBinary.substr(0, 8) + blueBinary.substr(8)},
        {"the blue program's binary under the red program's header", redBinary.substr(0, header) + blueDriversBinary},
        {"the blue program's file, whole", blueBinary},
        {"a byte of the driver's binary changed, under the driver's own checksum written anew",
         redBinary.substr(0, header) + damagedUnderTheDriversChecksum(redDriversBinary)},
        {"a bit of the checksum changed", redBinary.substr(0, 8) + char(redBinary[8] ^ 1) + redBinary.substr(9)},
        {"the last byte cut off", redBinary.substr(0, redBinary.size() - 1)},
        {"a zero byte added", redBinary + '\0'},
        {"cut short in the header", redBinary.substr(0, 11)},
        {"the red program's header over bytes that are no binary", redBinary.substr(0, header) + std::string(300, 'x')},
        {"empty", ""},
        {"kept by an earlier version, without the checksum", redBinary.substr(0, 8) + redFormat + redDriversBinary},
    };
    for (const auto& [damage, bytes] : damages) {
        std::ofstream(redFile, std::ios::binary | std::ios::trunc) << bytes;
        // The first paint refuses the file with one line, compiles, and keeps the result anew. The
        // second says nothing, which shows that the new file was accepted. The colour is right
        // both times, so a refusal costs only the compiling.
        EXPECT_THAT(stderrOf([&] { EXPECT_EQ(paint(redSource), red) << damage; }),
                    IsOneLineAbout(redFile.filename().string()))
            << damage;
        EXPECT_TRUE(readFile(redFile) == redBinary) << damage << ": the refused binary is replaced";
        EXPECT_EQ(stderrOf([&] { EXPECT_EQ(paint(redSource), red) << damage; }), "") << damage;
    }
    EXPECT_EQ(kept().size(), 2U);

    // A folder in the binary's place is told at every start, and the program is compiled.
    std::filesystem::remove(redFile);
    std::filesystem::create_directory(redFile);
    // Unlike a damaged file, the folder is not replaced, so the second start has to tell of it
    // again.
    for (int start = 0; start < 2; ++start) {
        EXPECT_THAT(stderrOf([&] { EXPECT_EQ(paint(redSource), red); }),
                    IsOneLineAbout(redFile.filename().string() + ": it is a folder"));
    }
    EXPECT_TRUE(std::filesystem::is_directory(redFile));
}

TEST_F(KeptPrograms, AfterAGameThatDiedLinkingOrFirstDrawingWithThemTheyAreSetAsideAndCompiledAnewOnce) {
    EXPECT_EQ(paint(redSource), red);
    step();  // compiled, so never on trial
    ASSERT_EQ(kept().size(), 1U);
    const std::string redFile = kept().front().filename();

    // Killed as a driver that dies or hangs in them would leave the game: a child process, which shares the folder.
    const auto dieTrying = [&](bool draw) {
        // This runs in the child process of ASSERT_EXIT. SIGKILL cannot be caught and no
        // destructor runs, so whatever marks the trial in the shared folder is left behind for the
        // parent to find.
        const auto program =
            make<ShaderProgram>("paint", Swatch::vertexSource,
                                fmt::format("out vec4 result; void main() {{ result = vec4({}, 1.0); }}",
                                            redSource));  // linked from the kept binary
        if (draw) {
            stage.addChild(make<Swatch>(program.get()));
            snapshot();
        }
        std::raise(SIGKILL);
    };
    for (const bool draw : {false, true}) {
        const char* point = draw ? "after its first draw, before the next frame" : "after linking";
        // The pattern "^$" asks that the child print nothing: it links the kept binary without
        // complaint and dies only by the signal.
        ASSERT_EXIT(dieTrying(draw), testing::KilledBySignal(SIGKILL), "^$") << point;
        EXPECT_THAT(stderrOf([&] { EXPECT_EQ(paint(redSource), red) << point; }),
                    IsOneLineAbout("ended while trying the programs kept in " + folder.string() +
                                   "; they are set aside and compiled anew"))
            << point;
        // The count is 1 after the second round too, so files set aside do not pile up.
        EXPECT_EQ(kept(folder / "set aside").size(), 1U) << point;
        EXPECT_EQ(kept().size(), 1U) << point << ": the program was kept anew";
        step();  // which ends the trial of that program, linked from the kept binary
        EXPECT_EQ(stderrOf([&] { EXPECT_EQ(paint(redSource), red) << point; }), "") << point << ": said once";
        // The silent paint above linked the kept binary and so put it on trial once more; a frame
        // ends that before the next child starts.
        step();
    }
    EXPECT_EQ(kept().front().filename(), redFile);

    // A game that lives through the frame after the first draws, or ends well, leaves nothing to set aside; nor does
    // one that is still trying them, beside this one.
    ASSERT_EXIT((paint(redSource), step(), std::raise(SIGKILL)), testing::KilledBySignal(SIGKILL), "^$");
    EXPECT_EQ(stderrOf([&] { EXPECT_EQ(paint(redSource), red); }), "") << "after a game that lived through a frame";
    step();
    ASSERT_EXIT((paint(redSource), endSingletons(), std::raise(SIGKILL)), testing::KilledBySignal(SIGKILL), "^$");
    EXPECT_EQ(stderrOf([&] { EXPECT_EQ(paint(redSource), red); }), "") << "after a game that ended";
    step();
    // This mark is held by a living process until the end of the test, unlike one left by a child
    // that died, so the paint must leave the kept program in place.
    const LiveMark trying(folder / "trying.1");
    EXPECT_EQ(stderrOf([&] { EXPECT_EQ(paint(redSource), red); }), "") << "beside a game that is trying them";
    EXPECT_EQ(kept().size(), 1U);
}

TEST_F(Rendering, TheDriversCompilerGivesBackItsMemoryAtTheEndOfTheFrameThatUsedIt) {
    // The driver's compiler keeps megabytes for as long as the context that used it lives.
    step();
    // The step before this lets an earlier frame's leftovers go, so that the first measurement
    // does not include them.
    const double before = heldBytes();
    // The programs are held until the end of the test. The fall in memory after the frame
    // therefore comes from the compiler and not from the programs being freed.
    std::vector<Ref<ShaderProgram>> programs;
    for (const char* rgb : {"1.0, 0.0, 0.0", "0.0, 0.0, 1.0"}) {
        programs.push_back(
            make<ShaderProgram>("paint", Swatch::vertexSource,
                                fmt::format("out vec4 result; void main() {{ result = vec4({}, 1.0); }}", rgb)));
    }
    const double compiling = heldBytes();
    const auto swatch = stage.addChild(make<Swatch>(programs.front().get()));
    EXPECT_EQ(snapshot().at(50, 50), red) << "a program compiled aside draws in the game's context";
    step();
    const double after = heldBytes();
    EXPECT_GT(compiling - before, 3e6) << "what this measures has gone: the driver no longer keeps its compiler";
    EXPECT_GT(compiling - after, 3e6) << "given back when the frame ends";
    // The swatch has only a plain pointer to its program, and `programs` ends with this test while
    // the stage lives on, so the swatch must leave first.
    swatch->removeFromParent();
}

TEST_F(Rendering, AFrameKeepsFreeWhatItsAtlasDeclares) {
    const auto atlas = make<TextureAtlas>(quarters());
    atlas->addRegions(R"({"frames": {"frame": {"x": 0, "y": 0, "w": 40, "h": 40, "free": {"rim": 6, "corners": 10}},
                                     "plain": {"x": 0, "y": 0, "w": 40, "h": 40}}})",
                      "test.json");
    // Corners of 19 are drawn at their own size, so the rim of 6 and the corner squares of 10 keep
    // those measures however large the frame is.
    const auto frame = make<NineSliceImage>(NineSlice{atlas->getTexture("frame"), {19, 19, 2, 2}});
    frame->setSize(200, 100);
    // In a frame of 200x100 the rim leaves x 6 to 194 and y 6 to 94, and a square of 10 is taken
    // at each corner. The box at 20 with a width of 176 ends at 196, past 194. The one at (180,
    // 85) ends at (192, 94): inside the rim, but beyond both 190 and 90 and so in a corner.
    const struct {
        Rectangle box;
        bool free;
    } cases[] = {
        {{10, 10, 180, 80}, true},   // within 10 of every edge: clear of the rim and the corners
        {{6, 10, 100, 80}, true},    // on the rim's inner edge, beside the corners
        {{5, 20, 100, 60}, false},   // into the rim
        {{20, 20, 176, 60}, false},  // into the rim on the right
        {{8, 8, 20, 20}, false},     // into the top-left screw
        {{180, 85, 12, 9}, false},   // into the bottom-right screw
        {{190, 50, 4, 10}, true},    // between the right-hand screws
    };
    for (const auto& [box, free] : cases) {
        EXPECT_EQ(frame->keepsFree(box), free) << box.x << ", " << box.y;
    }
    // At half scale the rim is 3 and the corners are 5, so a box 5 in from each edge touches
    // neither.
    frame->setTextureScale(0.5);
    EXPECT_TRUE(frame->keepsFree({5, 5, 190, 90})) << "the margins shrink with the corners";
    // A region that declares nothing counts as free over its whole area, but a box reaching
    // outside that area is still refused.
    const auto plain = make<NineSliceImage>(NineSlice{atlas->getTexture("plain"), {19, 19, 2, 2}});
    EXPECT_TRUE(plain->keepsFree({0, 0, 40, 40}));
    EXPECT_FALSE(plain->keepsFree({-1, 0, 40, 40}));
}

TEST_F(Rendering, TwoThousandMovingImagesOfOneAtlasAreOneDrawCallAndAllocateNothing) {
    const auto atlas = make<TextureAtlas>(quarters());
    atlas->addRegions(R"({"frames": {"a": {"x": 0, "y": 0, "w": 4, "h": 4}, "b": {"x": 60, "y": 0, "w": 4, "h": 4}}})",
                      "test.json");
    // The regions alternate, so a single draw call is possible only because both lie in one
    // texture. The places stay within the window: x below 700 and y below 400.
    for (int i = 0; i < 2000; ++i)
        stage.addChild(make<Image>(atlas->getTexture(i % 2 ? "a" : "b")))->setPosition(i % 700, i / 5.0);
    // Each image turns before each frame, so nothing computed for the frame before can be used
    // again.
    stage.enterFrame().add(this, [this] {
        for (const auto& child : stage.children()) child->setRotation(child->rotation() + 0.1);
    });
    Renderer& renderer = Renderer::getInstance();
    // The first frame may allocate and fill its buffers; counting starts after it.
    step();
    const long before = renderer.drawCalls();
    step();
    EXPECT_EQ(renderer.drawCalls() - before, 1);

    const AllocationCounter allocations;
    FrameLoop::getInstance().runFrame(0.016, false);  // the graphics driver's allocations are not ours to count
    EXPECT_EQ(allocations.count(), 0);
    // The frame without allocations did draw: it added one more call.
    EXPECT_EQ(renderer.drawCalls() - before, 2);
    make<Sprite>();
    EXPECT_GT(allocations.count(), 0) << "the counter is not counting";
}

TEST_F(Rendering, BadPicturesGiveErrorsThatNameTheFile) {
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so the cut at 45 leaves a
    // readable size without the whole picture. The JPEG of 9x5 is no multiple of the 8-pixel
    // blocks, and its last pixel lies in the second of them.
    const std::string png = Bitmap(8, 8, Pixel::of(green)).encodePng();
    EXPECT_EQ(Bitmap::decode(png, "").at(7, 7), Pixel::of(green));
    EXPECT_EQ(Bitmap::decode(Bitmap(9, 5, Pixel::of(white)).encodeJpeg(80), "").at(8, 4), Pixel::of(white));
    for (const std::string& bytes : {std::string(), std::string("no picture"), png.substr(0, 45)}) {
        EXPECT_THAT([&] { Bitmap::decode(bytes, "bad.png"); }, ThrowsMessage<IOError>(HasSubstr("bad.png")));
    }
    EXPECT_THAT([] { make<Texture>(1 << 20, 1, TextureOptions{.name = "wide.png"}); },
                ThrowsMessage<RangeError>(HasSubstr("wide.png")));
    // In turn: text that breaks off, a list in place of an object, a region from 99 to 103 on a
    // picture 100 wide, and a number in place of a region. Each must give the same kind of error
    // with the file's name.
    for (const char* text :
         {"{", "[]", R"({"frames": {"a": {"x": 99, "y": 0, "w": 4, "h": 4}}})", R"({"frames": {"a": 1}})"}) {
        EXPECT_THAT([&] { make<TextureAtlas>(quarters())->addRegions(text, "bad.json"); },
                    ThrowsMessage<IOError>(HasSubstr("bad.json")));
    }
}

}  // namespace
}  // namespace trx
