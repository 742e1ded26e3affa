#include "game/DelayForResolution.hpp"
#include "game/TitlePicture.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "support/RuntimeFixture.hpp"

#include <algorithm>

namespace trx {
namespace {

struct Screen {
    PixelSize window;
    /// Where the picture that fills the stage lies on the screen, in pixels of the stage's viewport.
    Rectangle splash;
    /// The size of the one under the load bar, in pixels: never more than its size in points.
    Point underLoadBar;
    /// The pixels of both textures to each of the picture's points: a baked density that both images share, or the
    /// screen's own where even the least dense file would be drawn more than twice too dense.
    double density;
};

class TitlePictureTest : public RuntimeFixture, public testing::WithParamInterface<Screen> {
protected:
    TitlePictureTest() : RuntimeFixture(GetParam().window) {}

    /// Its place in pixels.
    static Rectangle onScreen(const Image& image) {
        const double pixels = Stage::getInstance().pixelsPerPoint();
        const Rectangle points = image.bounds();
        return {points.x * pixels, points.y * pixels, points.width * pixels, points.height * pixels};
    }

    /// Sharp: at least one of its texture's pixels to each of the screen's, and at most two, which linear filtering
    /// draws without loss; and all of the picture.
    static void expectSharp(const Image& image, const Rectangle& screen) {
        const Texture& texture = *image.texture();
        EXPECT_NEAR(texture.nativeWidth() / TitlePicture::size.x, GetParam().density, 0.002);
        EXPECT_NEAR(texture.nativeHeight() / TitlePicture::size.y, GetParam().density, 0.002);
        EXPECT_GE(texture.nativeWidth(), screen.width - 0.5);
        EXPECT_LE(texture.nativeWidth(), 2 * screen.width);
        EXPECT_EQ(&texture.root(), &texture);
    }
};

TEST_P(TitlePictureTest, IsDrawnFromATextureAtTheScreensResolution) {
    TitlePicture picture(DelayForResolution::GameTitle);
    const Ref<Image> fitted = picture.fitted();
    const Rectangle splash = onScreen(*fitted);
    EXPECT_NEAR(splash.x, GetParam().splash.x, 0.5);
    EXPECT_NEAR(splash.y, GetParam().splash.y, 0.5);
    EXPECT_NEAR(splash.width, GetParam().splash.width, 0.5);
    EXPECT_NEAR(splash.height, GetParam().splash.height, 0.5);
    expectSharp(*fitted, splash);

    const Ref<Image> loading = picture.image(TitlePicture::underLoadBar());
    const Rectangle underLoadBar = onScreen(*loading);
    EXPECT_NEAR(underLoadBar.width, GetParam().underLoadBar.x, 0.5);
    EXPECT_NEAR(underLoadBar.height, GetParam().underLoadBar.y, 0.5);
    expectSharp(*loading, underLoadBar);
    const bool baked =
        std::ranges::find(TitlePicture::densities, GetParam().density) != std::end(TitlePicture::densities);
    EXPECT_EQ(loading->texture() == fitted->texture(), baked) << "one file read, and no resampling";
}

INSTANTIATE_TEST_SUITE_P(Windows, TitlePictureTest,
                         testing::Values(Screen{{1280, 720}, {0, 40, 1280, 640}, {1080, 540}, 2},
                                         Screen{{1024, 768}, {0, 128, 1024, 512}, {1024, 512}, 1.5},
                                         Screen{{2560, 1080}, {45, 0, 2160, 1080}, {1620, 810}, 3},
                                         Screen{{320, 214}, {0, 27, 320, 160}, {320, 160}, 320.0 / 720}));

TEST(TitlePictureDensity, IsTheLeastThatCoversTheScreen) {
    const struct {
        double need, density;
    } cases[] = {{0.4, 1}, {1, 1}, {1.01, 1.5}, {1.42, 1.5}, {1.5, 1.5}, {1.78, 2}, {2.25, 3}, {3, 3}, {4.5, 3}};
    for (const auto& screen : cases) EXPECT_EQ(TitlePicture::densityFor(screen.need), screen.density) << screen.need;
}

}  // namespace
}  // namespace trx
