/*
 * Follows text from markup to pixels. StyledText turns markup into characters with formats,
 * TextLayout places their glyphs in the faces of the FontLibrary, TextPicture paints a layout into
 * a bitmap, and TexturePages puts bitmaps side by side on shared textures; a TextField on the
 * stage is checked through a snapshot. The fixture registers the font "display", and layOut()
 * reads the member `format` at each call, so a test changes it first and lays out afterwards. The
 * counts of glyphs and pages assume that no earlier test has left any behind.
 */
#include "platform/core/Errors.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/text/FontLibrary.hpp"
#include "platform/text/RectanglePacker.hpp"
#include "platform/text/TextField.hpp"
#include "platform/text/TextLayout.hpp"
#include "platform/text/TextPicture.hpp"
#include "platform/text/TexturePages.hpp"
#include "support/RuntimeFixture.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace trx {
namespace {

class TextTest : public RuntimeFixture {
protected:
    TextTest() {
        // The order matters: a character is looked for in the first file, and the second serves
        // those that the first lacks.
        FontLibrary::getInstance().registerFont(
            "display", {"fonts/poetsen-one-latin-400-normal.woff", "fonts/poetsen-one-latin-ext-400-normal.woff"});
    }

    TextLayout layOut(std::string_view markup, double wrapWidth = TextLayout::noWrap) {
        return TextLayout(StyledText::fromMarkup(markup, format), wrapWidth);
    }

    TextFormat format{.font = "display", .size = 30, .color = 0xFFFFFF};
};

TEST(StyledTextTest, BrokenMarkupAndBytesGiveReadableText) {
    // What cannot be a tag stays as text, while unknown or misplaced tags vanish. A reference to a
    // surrogate such as D800 names no character and stays as written. Of the broken bytes, FF and
    // C3 give a replacement mark each, and the four after the bracket give two together.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"a<br>b<BR/>c\r\nd", U"a\nb\nc\nd"},
        {"<p>a</p><p align='right'>b</p>", U"a\nb"},
        {"&lt;&#65;&#x10D;&amp; R&D &#xD800;", U"<Ač& R&D &#xD800;"},
        {"1 < 2 > 0 <> </> <font color='", U"1 < 2 > 0 <> </> <font color='"},
        {"</b></font><blink>x<font size= color='#zz' face=\">y", U"xy"},
        {"a\xFF\xC3(\xC0\x80\xE2\x82", U"a\uFFFD\uFFFD(\uFFFD\uFFFD"},
        {"", U""},
    };
    for (const auto& [markup, characters] : cases) {
        EXPECT_TRUE(StyledText::fromMarkup(markup, {}).characters == characters) << markup;
    }
}

TEST(StyledTextTest, SpansNestAndEnd) {
    // The end of the font element also ends the bold left open inside it, so "d" at index 3 is
    // back to the plain format.
    const auto text = StyledText::fromMarkup("a<font COLOR=\"#ffca00\" size='10.5'>b<b>c</font>d", {});
    EXPECT_EQ(text.formatAt(1), (TextFormat{.size = 10.5, .color = 0xFFCA00}));
    EXPECT_EQ(text.formatAt(2), (TextFormat{.size = 10.5, .color = 0xFFCA00, .bold = true}));
    EXPECT_EQ(text.formatAt(3), TextFormat{});
}

TEST_F(TextTest, KernsAndFallsBackFaceByFace) {
    // The margin of half a unit keeps mere rounding from passing for kerning.
    EXPECT_LT(layOut("AV").width(), layOut("A").width() + layOut("V").width() - 0.5);
    // The first two letters come from the two registered files, the third from a face beyond them.
    // Glyph 0 is the mark for a missing character, so a nonzero id shows that each was found.
    const auto glyphs = layOut("cčЖ").glyphs();
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_NE(glyphs[0].face, glyphs[1].face);
    EXPECT_NE(glyphs[1].face, glyphs[2].face);
    for (const auto& glyph : glyphs) EXPECT_NE(glyph.id, 0u);

    // Registering the name again replaces its files without opening them: the error comes with the
    // first layout that needs the font.
    FontLibrary::getInstance().registerFont("display", {"sound/turbo.ogg"});
    EXPECT_THAT([&] { layOut("a"); }, testing::ThrowsMessage<IOError>(testing::HasSubstr("turbo.ogg")));
}

TEST_F(TextTest, WrapsAlignsAndLeads) {
    const TextLayout word = layOut("hill");
    EXPECT_EQ(layOut("").height(), word.height());
    // Even with no width at all a line takes one glyph, so the four letters give four lines and
    // the wrapping comes to an end.
    EXPECT_EQ(layOut("hill", 0).numLines(), 4);

    format.align = TextAlign::Right;
    format.leading = 7;
    const TextLayout wrapped = layOut("hill  hill<br>hill", word.width() + 20);
    EXPECT_EQ(wrapped.numLines(), 3);
    EXPECT_FALSE(wrapped.breaksWord());
    // The leading counts between lines and not after the last: three lines have two gaps of 7,
    // which makes 14.
    EXPECT_NEAR(wrapped.height(), 3 * word.height() + 14, 1e-9);
    // Spaces yield no glyphs, so the words start at 0, 4 and 8. Each begins at 20, the wrap width
    // less the width of a word, so the spaces at the break do not push a line to the left.
    for (const int first : {0, 4, 8}) EXPECT_NEAR(wrapped.glyphs()[first].origin.x, 20, 1e-9);
}

TEST_F(TextTest, ALongWordWrapsAfterAHyphenOrASlashElseWhereItMust) {
    // Room for two parts with their slashes, but not for a third, so each text below has to break
    // once.
    const double width = layOut("/hill/hill/").width() + 1;
    for (const char* text : {"hill/hill/hill", "hill-hill-hill", "/hill/hill/hill"}) {
        const TextLayout wrapped = layOut(text, width);
        EXPECT_EQ(wrapped.numLines(), 2) << text;
        EXPECT_FALSE(wrapped.breaksWord()) << text;
    }
    EXPECT_TRUE(layOut("hillhillhill", width).breaksWord());
}

TEST_F(TextTest, AnOutlineIsSolidAndWholeAtEveryScale) {
    // The strong blur forms the outline, the second filter a shadow moved by 3, and both reach
    // beyond the letters.
    const TextFilters filters{{.blurX = 5, .blurY = 5, .strength = 10}, {.alpha = 0.8, .distance = 3}};
    for (const double scale : {1.0, 1.8, 3.0}) {
        const Bitmap bitmap = TextPicture::paint(layOut("jÅe8%f"), filters, scale).bitmap;
        int lettered = 0, gaps = 0, cutOff = 0;
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                const bool onRim = x == 0 || y == 0 || x == bitmap.width() - 1 || y == bitmap.height() - 1;
                // A pixel on the rim that is not clear means that the bitmap was too small for the
                // outline or the shadow.
                cutOff += onRim && bitmap.at(x, y).a > 0;
                if (bitmap.at(x, y).r < 128) continue;
                ++lettered;
                // Each of the four neighbours of a letter's pixel must be opaque, or the
                // background would shine through between letter and outline.
                for (const int d : {-1, 1}) gaps += bitmap.at(x + d, y).a < 255 || bitmap.at(x, y + d).a < 255;
            }
        }
        // The area grows with the square of the scale: 500 pixels at 1, 1620 at 1.8 and 4500 at 3.
        EXPECT_GT(lettered, 500 * scale * scale);
        EXPECT_EQ(gaps, 0);
        EXPECT_EQ(cutOff, 0);
    }
}

TEST_F(TextTest, ACountThatChangesEveryFewFramesDrawsEachDigitOnlyOnce) {
    FontLibrary& fonts = FontLibrary::getInstance();
    // Paints 143 different numbers, in which each digit occurs many times. Ten digits at two
    // phases give the upper limit of 20.
    for (int count = 0; count < 1000; count += 7) TextPicture::paint(layOut(std::to_string(count)), {});
    EXPECT_GE(fonts.numGlyphs(), 10u);
    EXPECT_LE(fonts.numGlyphs(), 20u) << "each digit at most at each of its two column phases";
}

TEST_F(TextTest, APlainFieldShrinksItsTextIntoItsBox) {
    auto field =
        Stage::getInstance().addChild(make<TextField>(100, 40, "Unbreakable words that must fit", "Verdana", 40));
    field->setPosition(100, 100);
    field->setAutoScale(true);
    EXPECT_EQ(field->bounds(), (Rectangle{100, 100, 100, 40}));

    const Snapshot picture = snapshot();
    int inside = 0, outside = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 1; x < 500; ++x) {
            // The picture has 1.5 pixels to a point, so the box of 100x40 at 100,100 covers 150x60
            // pixels from 150,150. The rectangle adds a pixel before it and two after it for soft
            // edges.
            if (picture.at(x, y) != 0xFFFFFF)
                ++(Rectangle{149, 149, 153, 63}.contains({1.0 * x, 1.0 * y}) ? inside : outside);
        }
    }
    EXPECT_GT(inside, 500);
    EXPECT_EQ(outside, 0);
}

TEST_F(TextTest, PagesAreSharedReusedAndGivenUp) {
    TexturePages& pages = TexturePages::getInstance();
    const Ref<Texture> kept = pages.add(Bitmap(90, 30), 1.5);
    EXPECT_NEAR(kept->width(), 60, 1e-9);

    // Four of these fill a page, two shelves of two.
    const int crowding = TexturePages::pageRows(1.5) * 400 / 1024;
    // At this density a page has 512 rows, so `crowding` is 200: two shelves fit below the 30 rows
    // of `kept`, a third does not. Ten bitmaps at four to a page need three pages.
    std::vector<Ref<Texture>> crowd;
    for (int count = 0; count < 10; ++count)
        crowd.push_back(pages.add(Bitmap(TexturePages::pageWidth / 2 - 24, crowding), 1.5));
    EXPECT_EQ(pages.numPages(), 3);
    crowd.clear();
    for (int round = 0; round < 60; ++round) {
        skip(1);
        // Each one is let go at the end of its round. Together they are 4170 rows high, so they
        // fit beside `kept` on one page only if their room is used again.
        const Ref<Texture> passing = pages.add(Bitmap(TexturePages::pageWidth / 2 + 76 + round, 40 + round), 1.5);
        ASSERT_EQ(&passing->root(), &kept->root());
        // The upper edge must lie below the lower edge of `kept`, so reused room never reaches
        // into a texture still in use.
        ASSERT_GT(passing->toRoot({}).y, kept->toRoot({1, 1}).y);
    }
    EXPECT_EQ(pages.numPages(), 1);
}

TEST_F(TextTest, APageHoldsTheSameTextsAtAnyDensityAndNoMoreRowsThanThatNeeds) {
    // Texts of 150x50 points, twelve to a page of 1024x1024 pixels at 3 pixels a point.
    struct Case {
        double scale;
        int rows;  // of a page, in pixels: 4 bytes each across its width
    };
    // The rows match 1024 * scale / 3 rounded up to a multiple of 256: scale 1 gives 341 and so
    // 512, scale 0.66 gives 225 and so 256.
    for (const auto [scale, rows] : {Case{3, 1024}, Case{2.25, 768}, Case{1.5, 512}, Case{1, 512}, Case{0.66, 256}}) {
        SCOPED_TRACE(scale);
        TexturePages& pages = TexturePages::getInstance();
        std::vector<Ref<Texture>> texts;
        for (int count = 0; count < 12; ++count) {
            texts.push_back(pages.add(Bitmap(static_cast<int>(150 * scale), static_cast<int>(50 * scale)), scale));
            ASSERT_EQ(&texts.back()->root(), &texts.front()->root());
        }
        EXPECT_EQ(texts.front()->root().nativeWidth(), TexturePages::pageWidth);
        EXPECT_EQ(texts.front()->root().nativeHeight(), rows);
        // The textures go before the next density starts, and the frame after that lets their page
        // be given up.
        texts.clear();
        skip(1);
    }
}

TEST(RectanglePackerTest, GrowsInPowersOfTwoAndKeepsItsPadding) {
    const std::vector<RectanglePacker::Item> items(5, {"a", 28, 28});
    RectanglePacker packer(1, 1, 512, 512);
    // A padding of 2 on each side makes a cell of 32 out of 28. Four cells fill 64x64, so the
    // fifth item doubles the width to 128.
    const auto placed = packer.pack(items, 2);
    ASSERT_EQ(placed.size(), 5u);
    EXPECT_EQ(std::pair(packer.width(), packer.height()), std::pair(128, 64));
    for (const auto& item : placed) {
        // The item counts itself, so 1 means that no other lies closer than a cell in both
        // directions.
        EXPECT_EQ(std::ranges::count_if(
                      placed,
                      [&](auto& other) { return std::abs(other.x - item.x) < 32 && std::abs(other.y - item.y) < 32; }),
                  1);
    }
    // With the limit at 64x64 the fifth item is left out of the result, and the four that fit are
    // still placed.
    EXPECT_EQ(RectanglePacker(1, 1, 64, 64).pack(items, 2).size(), 4u);
}

}  // namespace
}  // namespace trx
