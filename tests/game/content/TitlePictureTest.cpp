#include "game/DelayForResolution.hpp"
#include "game/TitlePicture.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "support/RuntimeFixture.hpp"

namespace trx {
namespace {

struct Screen {
    PixelSize window;
    /// Where the picture that fills the stage lies on the screen, in pixels of the stage's viewport.
    Rectangle splash;
    /// The size of the one under the load bar, in pixels: never more than its size in points.
    Point underLoadBar;
};

class TitlePictureTest : public RuntimeFixture, public testing::WithParamInterface<Screen> {
protected:
    TitlePictureTest() : RuntimeFixture(GetParam().window) {}

    /// Its place in pixels, and the size of its texture, which is its size on the screen when it is sharp.
    static std::pair<Rectangle, Point> onScreen(const Image& image) {
        const double pixels = Stage::getInstance().pixelsPerPoint();
        const Rectangle points = image.bounds();
        return {{points.x * pixels, points.y * pixels, points.width * pixels, points.height * pixels},
                {image.texture()->nativeWidth(), image.texture()->nativeHeight()}};
    }
};

TEST_P(TitlePictureTest, IsDrawnAtTheScreensOwnResolution) {
    const TitlePicture picture(DelayForResolution::GameTitle);
    const auto [splash, splashTexture] = onScreen(*picture.fitted());
    EXPECT_NEAR(splash.x, GetParam().splash.x, 0.5);
    EXPECT_NEAR(splash.y, GetParam().splash.y, 0.5);
    EXPECT_NEAR(splash.width, GetParam().splash.width, 0.5);
    EXPECT_NEAR(splash.height, GetParam().splash.height, 0.5);
    EXPECT_NEAR(splashTexture.x, splash.width, 0.5);
    EXPECT_NEAR(splashTexture.y, splash.height, 0.5);

    const double scale = std::min(Stage::getInstance().stageWidth() / TitlePicture::size.x, 1.0);
    const auto [loading, loadingTexture] = onScreen(*picture.image(scale));
    EXPECT_NEAR(loading.width, GetParam().underLoadBar.x, 0.5);
    EXPECT_NEAR(loading.height, GetParam().underLoadBar.y, 0.5);
    EXPECT_NEAR(loadingTexture.x, loading.width, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Windows, TitlePictureTest,
                         testing::Values(Screen{{1280, 720}, {0, 40, 1280, 640}, {1080, 540}},
                                         Screen{{1024, 768}, {0, 128, 1024, 512}, {1024, 512}},
                                         Screen{{2560, 1080}, {45, 0, 2160, 1080}, {1620, 810}}));

}  // namespace
}  // namespace trx
