/*
 * Checks the number displays by reading back what their images and drums show, rather than the
 * value they were given. One reader turns the glyph images of a coin display into text, and the
 * other lists the drum positions of the rolling counter. The tests set or animate a value, let a
 * number of frames pass and compare the reading, both at rest and halfway through an animation.
 */
#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/numberField/MNumberFieldManager.hpp"
#include "game/display/numbers/AnimatedNumberDisplay.hpp"
#include "game/display/numbers/ShortenedNumberDisplay.hpp"
#include "game/display/numbers/VerticalTwistNumberDisplay.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "support/RuntimeFixture.hpp"

namespace trx {
namespace {

class NumberDisplaysTest : public RuntimeFixture {
protected:
    NumberDisplaysTest() { Stage::getInstance(); }

    /// What the images of a coin display show at rest; '?' for one that is in mid-pop.
    static std::string read(const ShortenedNumberDisplay& display) {
        const TextureAtlas* atlas = GFont::m_managerNumber().getAtlas("numbers_poetsen_one_2616763392");
        std::string text;
        for (DisplayObject* place : display.children()) {
            for (const auto& [code, glyph] : atlas->regions()) {
                // A place holds no character of its own, so its glyph is found by comparing
                // texture pointers with the regions of the atlas. Hidden places add nothing.
                if (!place->visible() || static_cast<Image*>(place)->texture() != glyph) continue;
                // Regions are keyed by character code, so "48" gives '0'. Child 0 is the rightmost
                // place, and inserting at the front turns the children 5, 2, 1 into "125".
                text.insert(0, 1,
                            place->alpha() == 1 && place->scaleX() == 1 ? static_cast<char>(std::stoi(code)) : '?');
            }
        }
        return text;
    }

    /// The digit drums from the left, then the suffix drum.
    static std::vector<double> read(const AnimatedNumberDisplay& counter) {
        std::vector<double> positions;
        // Wheel 0 is the units, so counting down from 5 lists the digits as they are read.
        for (int index = 5; index >= 0; --index) positions.push_back(counter.digitWheel(index).currentValue());
        positions.push_back(counter.suffixWheel().currentValue());
        return positions;
    }
};

TEST_F(NumberDisplaysTest, LargeNumbersAreShortened) {
    const auto display = GFont::_getNumberDisplayStyleCurrencyCoins(6, NumberRow::TOP_LEFT);
    display->shortenToKiloFrom = 100000;
    display->shortenToMegaFrom = 100000000;
    // The values stand at the edges of both thresholds. Shortening cuts and does not round:
    // 99999999 is still below the mega threshold and gives 99999K, not 100000K.
    const std::pair<int, const char*> cases[] = {{99999, "99999"},      {100000, "100K"}, {99999999, "99999K"},
                                                 {2147483647, "2147M"}, {-5, "-5"},       {0, "0"}};
    for (const auto& [value, text] : cases) {
        display->setValue(value);
        EXPECT_EQ(read(*display), text);
    }
    // With two places only the end of "12K" fits, so the leading digit is dropped and the suffix
    // kept.
    const auto narrow = GFont::_getNumberDisplayStyleCurrencyCoins(2, NumberRow::TOP_LEFT);
    narrow->setValue(12345);
    EXPECT_EQ(read(*narrow), "2K");
    EXPECT_THROW(GFont::_getNumberDisplayStyleCurrencyCoins(0, 0), ArgumentError);
}

TEST_F(NumberDisplaysTest, GlyphsOfAnyWidthStandSideBySideAtEachRegistration) {
    // The share is the part of the display's width that lies left of its origin: none, half or all
    // of it.
    for (const auto& [registration, share] :
         {std::pair{NumberRow::TOP_LEFT, 0.0}, {NumberRow::CENTER, 0.5}, {NumberRow::TOP_RIGHT, 1.0}}) {
        const auto display = GFont::_getNumberDisplayStyleCurrencyCoins(3, registration);
        display->valueAnimateTo(10000000);
        skip(40);
        for (const int place : {0, 1}) {
            // Children run from right to left, so the right edge of the next child has to meet the
            // left edge of this one.
            EXPECT_NEAR(display->getChildAt(place + 1)->bounds().right(), display->getChildAt(place)->bounds().x, 1e-9);
        }
        EXPECT_NEAR(display->bounds().x, -share * display->width(), 1);
    }
}

TEST_F(NumberDisplaysTest, PopsSettleAndAnImmediateValueCutsThemShort) {
    const auto display = GFont::_getNumberDisplayStyleCurrencyCoins(6, 0);
    display->setValue(125);
    display->valueAnimateTo(95);
    skip(10);
    // From 125 to 95 the units digit stays 5 and does not pop, while the other two places are
    // still in motion.
    EXPECT_EQ(read(*display), "??5");
    // Setting the value it already has must not end the running pops, so the reading stays the
    // same.
    display->setValue(95);  // the value it has already
    EXPECT_EQ(read(*display), "??5");
    skip(25);
    EXPECT_EQ(read(*display), "95");
    display->valueAnimateTo(7);
    skip(5);
    // A different value does cut the pop towards 7 short. The 40 frames after it would show a late
    // step of that pop overwriting 888.
    display->setValue(888);
    skip(40);
    EXPECT_EQ(read(*display), "888");
}

TEST_F(NumberDisplaysTest, TheCounterCarriesFractionsAndRollsToItsValue) {
    const auto counter = GFont::_getFontStyleAnimatedCurrencyNumber();
    counter->shortenToKiloFrom = 1000000;
    counter->setValue(119.5);
    // Half a unit is passed on when the lower drum turns from 9 to 0: the units stand at 9.5, so
    // the tens stand at 1.5, while the hundreds rest at 1.
    EXPECT_EQ(read(*counter), (std::vector<double>{0, 0, 0, 1, 1.5, 9.5, 10}));
    counter->setValue(0);
    counter->animateValue(10025, 0.5);
    // Half a second and the extra second make 90 frames at 60 a second, so the counter still rolls
    // after 88 and is at rest after 92.
    skip(88);  // so far a way takes a second more
    EXPECT_TRUE(counter->animating());
    skip(4);
    EXPECT_FALSE(counter->animating());
    EXPECT_EQ(read(*counter), (std::vector<double>{0, 1, 0, 0, 2, 5, 10}));
    counter->setValue(0);
    EXPECT_EQ(read(*counter), (std::vector<double>{0, 0, 0, 0, 0, 0, 10}));
}

TEST_F(NumberDisplaysTest, TheCounterNeverKeepsAStaleSuffix) {
    const auto counter = GFont::_getFontStyleAnimatedCurrencyNumber();
    counter->setValue(1500000);
    // Position 10 of the last drum is the blank and 11 the K, so this reads 1500K.
    EXPECT_EQ(read(*counter), (std::vector<double>{0, 0, 1, 5, 0, 0, 11}));
    // The digits of 1500 and 1500K are the same, so the suffix drum alone tells them apart.
    counter->setValue(1500);
    EXPECT_EQ(read(*counter).back(), 10);
    counter->setValue(1500000);
    // A roll without duration is over after one frame, and it has to take the suffix back too.
    counter->animateValue(1400, 0);
    skip(1);
    EXPECT_EQ(read(*counter), (std::vector<double>{0, 0, 1, 4, 0, 0, 10}));
}

}  // namespace
}  // namespace trx
