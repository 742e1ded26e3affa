/*
 * Checks how text fields, drawn to textures, share and release those textures, batch together,
 * measure their boxes and keep whole positions, and how font sizes inside HTML are scaled. The
 * fixture sets both text scales first, and the tests then take fields from the GFont styles and
 * give them text. Textures are held by the one text manager of GFont, so its count shows whether a
 * field still holds one. Where a count has to fall or a batch has to be drawn, the test lets a
 * frame pass first.
 */
#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/RegExpHelper.hpp"
#include "game/display/advancedFont/packer/Atlas.hpp"
#include "game/display/advancedFont/textfield/MTextFieldManager.hpp"
#include "game/display/numbers/AnimatedNumberDisplay.hpp"
#include "game/display/numbers/ShortenedNumberDisplay.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/text/TexturePages.hpp"
#include "support/RuntimeFixture.hpp"

namespace trx {
namespace {

class MTextFieldTest : public RuntimeFixture {
protected:
    // The scales have to be known before text is measured: the tests at the end expect a size of
    // 20 to become 20 * 1.2 = 24.
    MTextFieldTest() { GFont::settings() = {.TEXT_SCALE = 1.2, .TEXT_NUMBER_SCALE = 1.2}; }

    static Ref<MTextField> showing(std::string_view text, Ref<MTextField> field = GFont::_getFontStyleLargeWhite()) {
        field->_setText(text);
        return field;
    }
    static int numTextures() { return GFont::textManager().numTextures(); }
};

TEST_F(MTextFieldTest, OnlyFieldsThatLookAlikeShareATextureAndItGoesWithTheLast) {
    const auto first = showing("Play");
    const auto twin = showing("Play");
    EXPECT_EQ(numTextures(), 1);
    // The other style needs a texture of its own. Once it and the first field are disposed, only
    // the texture that the twin still uses may be left.
    showing("Play", GFont::_getFontStyleClassic())->dispose();
    first->dispose();
    EXPECT_EQ(numTextures(), 1);
    EXPECT_NE(showing("Play", GFont::_getFontStyleClassic())->_textureName(), twin->_textureName());
    // The classic field of the line before was dropped with its temporary reference and not
    // disposed by hand, so the zero after the next frame covers both ways of letting go.
    twin->dispose();
    skip(1);
    EXPECT_EQ(numTextures(), 0);
    // Disposing is final: a later text throws instead of drawing a new texture that nothing would
    // release.
    EXPECT_THROW(twin->_setText("late"), StateError);
}

TEST_F(MTextFieldTest, AChangingHudIsOneBatchAndItsCacheStaysSmall) {
    Stage& stage = Stage::getInstance();
    const auto metres = stage.addChild(showing("0m"));
    stage.addChild(GFont::_getFontStyleAnimatedCurrencyNumber());
    const auto careless = stage.addChild(showing("", GFont::_getFontStyleClassic()));
    stage.addChild(GFont::_getNumberDisplayStyleCurrencyGems(6, 0));
    // The careless field leaves this flag alone. Both fields run through 300 different texts, and
    // the cache has to stay below ten textures all the same.
    metres->_disposeWhenSetText = true;
    for (int count = 0; count < 300; ++count) {
        metres->_setText(std::to_string(count) + "m");
        careless->_setText(std::to_string(count));
        skip(1);
    }
    EXPECT_LT(numTextures(), 10);
    EXPECT_EQ(TexturePages::getInstance().numPages(), 1);
    // The renderer's counter is a running total, so one frame's draw calls are the difference. A
    // single call for all four fields and counters needs their glyphs on one page.
    const long before = Renderer::getInstance().drawCalls();
    step();
    EXPECT_EQ(Renderer::getInstance().drawCalls() - before, 1);
}

TEST_F(MTextFieldTest, AnAtlasTakesOnlyThePartOfItsPageThatItsPicturesCover) {
    // The packer doubles to 512x512 pixels to hold this picture: three such sheets would take a page each of the
    // densest screens'.
    std::vector<Ref<TextureAtlas>> atlases;
    for (int count = 0; count < 3; ++count)
        atlases.push_back(Atlas::createFromBitmapDatas(3, {Bitmap(300, 260, Pixel::of(0x336699))}, {"a"}));
    EXPECT_EQ(TexturePages::getInstance().numPages(), 1);

    std::vector<Rectangle> onPage;
    for (const auto& atlas : atlases) {
        ASSERT_TRUE(atlas);
        const Texture& region = *atlas->regions().at("a");
        // A shared root is what makes the rectangles gathered below comparable, as they are all
        // measured in that root.
        EXPECT_EQ(&region.root(), &atlases[0]->texture().root());
        EXPECT_NEAR(region.nativeWidth(), 300, 1e-9);
        EXPECT_NEAR(region.nativeHeight(), 260, 1e-9);
        const Point corner = atlas->texture().toRoot({});
        const Point opposite = atlas->texture().toRoot({1, 1});
        onPage.push_back({corner.x, corner.y, opposite.x - corner.x, opposite.y - corner.y});
    }
    // The last is drawn whole, to its far corner.
    const auto picture = make<RenderTexture>(100.0, 260 / 3.0, 3);
    picture->draw(*make<Image>(atlases.back()->regions().at("a")));
    const Bitmap drawn = picture->toBitmap();
    // At density 3 the target has 300 by 260 pixels. The first probe is its centre, and the second
    // lies two pixels in from the last column and row.
    EXPECT_EQ(drawn.at(150, 130), Pixel::of(0x336699));
    EXPECT_EQ(drawn.at(297, 257), Pixel::of(0x336699));
    // Starting the inner index one further on compares each pair once and never a part with
    // itself.
    for (std::size_t first = 0; first < onPage.size(); ++first) {
        for (std::size_t second = first + 1; second < onPage.size(); ++second)
            EXPECT_TRUE(onPage[first].intersected(onPage[second]).empty()) << first << " overlaps " << second;
    }
}

TEST_F(MTextFieldTest, TheBoxFollowsTheTextTheFontSizeAndTheSetWidth) {
    const auto field = showing("over the hills");
    EXPECT_EQ(field->_fontSize(), 28);
    const int width = field->_width();
    const int height = field->_height();
    EXPECT_NEAR(field->width(), width, 1);

    // After a width of 0 the first text sets the width, which then holds: the longer text wraps
    // and makes the box more than 1.6 times as high, not wider.
    field->_setWidth(0);
    field->_setText("over the hills");
    field->_setText("over the hills and far");
    EXPECT_EQ(field->_width(), width);
    EXPECT_GT(field->_height(), 1.6 * height);

    field->_widthAutoSize();
    // A new text puts the scale back to 1, so the width measured after doubling the font size from
    // 28 to 56 comes from the font alone.
    field->setScale(2);
    field->_setText("over the hills");
    EXPECT_EQ(field->scaleX(), 1);
    field->_setFontSize(56);
    EXPECT_GT(field->_width(), 1.8 * width);
}

TEST_F(MTextFieldTest, PositionsAreWholeAndCentringIsHiddenFromY) {
    const auto field = showing("");
    // A missing text reads back as one space, not as an empty string.
    field->_setText(std::nullopt);
    EXPECT_EQ(field->_getText(), " ");
    // Fractions are cut towards zero, so 10.7 becomes 10 and -3.5 becomes -3, not -4.
    field->setPosition(10.7, -3.5);
    // In a box 100 high from y = -3 the middle is at -3 + 50 = 47. The text moves there while the
    // reported position stays as it was set.
    field->_setHeight(100);
    field->_alignVC();
    EXPECT_EQ(field->position(), (Point{10, -3}));
    EXPECT_NEAR(field->bounds().center().y, 47, 1);
    field->_alignVT();
    field->_setRegPointToCenter();
    EXPECT_NEAR((field->bounds().center() - Point{10, -3}).length(), 0, 1e-9);
}

TEST_F(MTextFieldTest, OnlyTheLastSingleQuotedSizeOfAFontTagIsScaled) {
    // In the first tag 5 stays and the later 20 becomes 24, whatever the case of the letters. Text
    // between tags and double quotes are left alone, while the last tag is scaled to 12 although
    // it is not closed.
    EXPECT_EQ(RegExpHelper::_resizeFontSizeInHtml("<FONT size='5' Size='20'>size='5'<font size=\"5\"><font size='10'"),
              "<FONT size='5' Size='24'>size='5'<font size=\"5\"><font size='12'");
}

}  // namespace
}  // namespace trx
