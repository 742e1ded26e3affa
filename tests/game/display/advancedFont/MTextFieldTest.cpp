#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/RegExpHelper.hpp"
#include "game/display/advancedFont/textfield/MTextFieldManager.hpp"
#include "game/display/numbers/AnimatedNumberDisplay.hpp"
#include "game/display/numbers/ShortenedNumberDisplay.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/TexturePages.hpp"
#include "support/RuntimeFixture.hpp"

namespace trx {
namespace {

class MTextFieldTest : public RuntimeFixture {
protected:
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
    showing("Play", GFont::_getFontStyleClassic())->dispose();
    first->dispose();
    EXPECT_EQ(numTextures(), 1);
    EXPECT_NE(showing("Play", GFont::_getFontStyleClassic())->_textureName(), twin->_textureName());
    twin->dispose();
    skip(1);
    EXPECT_EQ(numTextures(), 0);
    EXPECT_THROW(twin->_setText("late"), StateError);
}

TEST_F(MTextFieldTest, AChangingHudIsOneBatchAndItsCacheStaysSmall) {
    Stage& stage = Stage::getInstance();
    const auto metres = stage.addChild(showing("0m"));
    stage.addChild(GFont::_getFontStyleAnimatedCurrencyNumber());
    const auto careless = stage.addChild(showing("", GFont::_getFontStyleClassic()));
    stage.addChild(GFont::_getNumberDisplayStyleCurrencyGems(6, 0));
    metres->_disposeWhenSetText = true;
    for (int count = 0; count < 300; ++count) {
        metres->_setText(std::to_string(count) + "m");
        careless->_setText(std::to_string(count));
        skip(1);
    }
    EXPECT_LT(numTextures(), 10);
    EXPECT_EQ(TexturePages::getInstance().numPages(), 1);
    const long before = Renderer::getInstance().drawCalls();
    step();
    EXPECT_EQ(Renderer::getInstance().drawCalls() - before, 1);
}

TEST_F(MTextFieldTest, TheBoxFollowsTheTextTheFontSizeAndTheSetWidth) {
    const auto field = showing("over the hills");
    EXPECT_EQ(field->_fontSize(), 28);
    const int width = field->_width();
    const int height = field->_height();
    EXPECT_NEAR(field->width(), width, 1);

    field->_setWidth(0);
    field->_setText("over the hills");
    field->_setText("over the hills and far");
    EXPECT_EQ(field->_width(), width);
    EXPECT_GT(field->_height(), 1.6 * height);

    field->_widthAutoSize();
    field->setScale(2);
    field->_setText("over the hills");
    EXPECT_EQ(field->scaleX(), 1);
    field->_setFontSize(56);
    EXPECT_GT(field->_width(), 1.8 * width);
}

TEST_F(MTextFieldTest, PositionsAreWholeAndCentringIsHiddenFromY) {
    const auto field = showing("");
    field->_setText(std::nullopt);
    EXPECT_EQ(field->_getText(), " ");
    field->setPosition(10.7, -3.5);
    field->_setHeight(100);
    field->_alignVC();
    EXPECT_EQ(field->position(), (Point{10, -3}));
    EXPECT_NEAR(field->bounds().center().y, 47, 1);
    field->_alignVT();
    field->_setRegPointToCenter();
    EXPECT_NEAR((field->bounds().center() - Point{10, -3}).length(), 0, 1e-9);
}

TEST_F(MTextFieldTest, OnlyTheLastSingleQuotedSizeOfAFontTagIsScaled) {
    EXPECT_EQ(RegExpHelper::_resizeFontSizeInHtml("<FONT size='5' Size='20'>size='5'<font size=\"5\"><font size='10'"),
              "<FONT size='5' Size='24'>size='5'<font size=\"5\"><font size='12'");
}

}  // namespace
}  // namespace trx
