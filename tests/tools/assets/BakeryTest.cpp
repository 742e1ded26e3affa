/*
 * Bakes tiny SVG libraries in a temporary folder and checks the files that come out, from error
 * messages down to single pixels. GoogleTest builds a new fixture for each test, so a test starts
 * with just the palette and adds its own sources before it calls bake(). Within one test the cache
 * and output folders stay, so a second bake() meets what the first one left.
 */
#include "BakeError.hpp"
#include "Bakery.hpp"
#include "Bitmap.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <random>

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The sides are plain numbers because Library reads them as points and refuses a unit such as
// "10px".
std::string svg(const std::string& body, int side = 10) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">{1}</svg>)", side, body);
}

std::string filled(const std::string& paint, int side = 10) {
    return svg(fmt::format(R"(<rect width="{0}" height="{0}" fill="{1}"/>)", side, paint), side);
}

class BakeryTest : public testing::Test {
protected:
    // Library reads the palette in its constructor, so the file must exist before bake(). The
    // self-referring --loop does no harm until a picture uses it.
    BakeryTest() { add("palette.css", ":root { --red: #FF0000; --loop: var(--loop); }"); }
    ~BakeryTest() override { fs::remove_all(folder); }

    void add(const std::string& file, const std::string& text) { writeFile(sources / file, text); }
    // A new Library reads the sources again on each call, which is how a second bake sees edits.
    void bake() { Bakery(Cache(folder / "cache"), "", output).bake(Library(sources)); }
    Bitmap baked(const std::string& file) { return Bitmap::fromPng(readFile(output / file)); }

    // The random number keeps test processes that run side by side out of each other's folders. It
    // must be declared before the two paths built from it.
    const fs::path folder = fs::temp_directory_path() / fmt::format("bakery-{}", std::random_device{}());
    const fs::path sources = folder / "pictures";
    const fs::path output = folder / "assets";
};

// Each case is a library with one fault. Some depend on more than their own text: FSR_1p5_coin
// loses its density prefix and collides with level/coin.svg, and the two names in unlike.svg both
// shorten to "unlike" but differ in paint.
TEST_F(BakeryTest, AFaultySourceFailsWithItsName) {
    const struct {
        std::string file, text, complaint;
    } cases[] = {
        {"level/torn.svg", svg("<g>"), "XML"},
        {"level/typo.svg", filled("var(--rde)"), "unknown variable --rde"},
        {"level/loop.svg", filled("var(--loop)"), "defined by itself"},
        {"level/sizeless.svg", "<svg></svg>", "in points"},
        {"level/lonely.svg", svg("<?include parts/gone.svg?>"), "gone.svg"},
        {"level/mirror.svg", svg("<?include mirror.svg?>"), "includes itself"},
        {"menu/card.svg", svg(R"(<image href="picture:gone"/>)"), "unknown picture gone"},
        {"single/FSR_1p5_coin.svg", filled("red"), "duplicate name"},
        {"start/unlike.svg",
         R"(<?picture name="FSR_2_unlike" paint="red"?><?picture name="FSR_3_unlike" paint="blue"?>)" +
             filled("var(--paint)"),
         "duplicate name"},
        {"start/again.svg", R"(<?picture name="FSR_2_again"?><?picture name="FSR_2_again"?>)" + filled("red"),
         "duplicate name"},
        {"repeat/odd.svg", filled("red"), "powers of two"},
        {"elsewhere/stray.svg", filled("red"), "belongs under"},
        {"menu/frame.svg", R"(<?picture name="frame" free-rim="wide"?>)" + filled("red"), "free-rim"},
    };
    add("level/coin.svg", filled("red"));
    for (const auto& fault : cases) {
        add(fault.file, fault.text);
        EXPECT_THAT([&] { bake(); },
                    ThrowsMessage<BakeError>(AllOf(HasSubstr(fault.file), HasSubstr(fault.complaint))));
        // Without this, the next bake would still stop at the old fault.
        fs::remove(sources / fault.file);
    }
}

TEST_F(BakeryTest, AtlasFramesAreExactPremultipliedAndExtruded) {
    add("level/tiles.svg", R"svg(<?picture name="solid" paint="var(--red)"?>
        <?picture name="veil" paint="rgba(0, 0, 255, 0.4)" free-rim="1.5" free-corners="3"?>)svg" +
                               filled("var(--paint)"));
    bake();

    const auto frames = [&](const std::string& scale) {
        return nlohmann::json::parse(readFile(output / "textureAtlas" / scale / "level.json"))["frames"];
    };
    // The description keeps the fraction, 10 points × 0.44 = 4.4, although the frame takes up
    // whole pixels in the image.
    EXPECT_EQ(frames("0.44x")["solid"]["w"], 4.4);
    EXPECT_FALSE(frames("1.5x")["solid"].contains("free"));
    EXPECT_EQ(frames("1.5x")["veil"]["free"], nlohmann::json({{"rim", 1.5}, {"corners", 3}})) << "in points";
    const Bitmap atlas = baked("textureAtlas/1.5x/level.png");
    // The veil is premultiplied: alpha 0.4 × 255 = 102 = 0x66, and full blue times 0.4 is 0x66 as
    // well.
    for (const auto& [name, colour] : {std::pair{"solid", 0xFFFF0000u}, std::pair{"veil", 0x66000066u}}) {
        const nlohmann::json frame = frames("1.5x")[name];
        // At 1.5 a 10-point tile covers pixels 0 to 14, so -2 and 16 are the outermost pixels of
        // the two-pixel extrusion.
        for (const int offset : {-2, 0, 14, 16}) {
            EXPECT_EQ(atlas.pixel(frame["x"].get<int>() + offset, frame["y"].get<int>() + offset), colour) << name;
        }
    }
}

// The prefix counts only when a number stands in it: 1p5 turns 10 points into 15 pixels, while the
// x in FSR_x_odd leaves the density at 1. The prefix stays in the file name either way.
TEST_F(BakeryTest, ANamesDensityPrefixGivesItsPixelsPerPoint) {
    const struct {
        std::string source, output;
        int side;
    } cases[] = {
        {"single/plain.svg", "singleTextures/plain.png", 10},
        {"single/FSR_1p5_dense.svg", "singleTextures/FSR_1p5_dense.png", 15},
        {"start/FSR_3_title.svg", "startTextures/FSR_3_title.png", 30},
        {"single/FSR_x_odd.svg", "singleTextures/FSR_x_odd.png", 10},
    };
    for (const auto& picture : cases) add(picture.source, filled("red"));
    // Both names shorten to "several", which is allowed because they share a source and differ in
    // nothing but the name.
    add("start/several.svg", R"(<?picture name="FSR_1p5_several"?><?picture name="FSR_2_several"?>)" + filled("red"));
    bake();
    EXPECT_EQ(baked("startTextures/FSR_1p5_several.png").width(), 15);
    EXPECT_EQ(baked("startTextures/FSR_2_several.png").width(), 20);
    for (const auto& picture : cases) {
        const Bitmap bitmap = baked(picture.output);
        EXPECT_EQ(bitmap.width(), picture.side) << picture.source;
        // The far corner shows that the drawing was scaled along with the bitmap.
        EXPECT_EQ(bitmap.pixel(picture.side - 1, picture.side - 1), 0xFFFF0000u) << picture.source;
    }
}

// Car and card both call their gradient "paint". The car is placed over x 5 to 10 and y 0 to 5 of
// the card, so (7, 2) must be the car's blue and (7, 7) the card's own red.
TEST_F(BakeryTest, APlacedPictureKeepsItsOwnIds) {
    const auto gradient = [](const std::string& colour) {
        return fmt::format(R"(<linearGradient id="paint"><stop stop-color="{}"/></linearGradient>)", colour);
    };
    const std::string square = R"svg(<rect width="10" height="10" fill="url(#paint)"/>)svg";
    add("level/car.svg", svg(gradient("blue") + square));
    add("single/card.svg", svg(gradient("red") + square + R"(<image href="picture:car" x="5" width="5" height="5"/>)"));
    bake();

    const Bitmap card = baked("singleTextures/card.png");
    EXPECT_EQ(card.pixel(7, 2), 0xFF0000FFu);
    EXPECT_EQ(card.pixel(7, 7), 0xFFFF0000u);
}

TEST_F(BakeryTest, ASecondBakeFollowsChangesAndTouchesNothingElse) {
    add("single/parts/face.svg", filled("red"));
    add("single/changed.svg", svg("<?include parts/face.svg?>"));
    add("single/same.svg", filled("red"));
    add("single/removed.svg", filled("red"));
    bake();
    const fs::path same = output / "singleTextures/same.png";
    // An hour is far more than a file system's time resolution, so a rewrite is bound to show.
    const auto longAgo = fs::last_write_time(same) - std::chrono::hours(1);
    fs::last_write_time(same, longAgo);

    // changed.svg itself stays as it is; the new picture must come from the part it includes.
    add("single/parts/face.svg", filled("blue"));
    fs::remove(sources / "single/removed.svg");
    bake();

    EXPECT_EQ(baked("singleTextures/changed.png").pixel(5, 5), 0xFF0000FFu);
    EXPECT_EQ(fs::last_write_time(same), longAgo);
    EXPECT_FALSE(fs::exists(output / "singleTextures/removed.png"));
}

}  // namespace
}  // namespace bake
