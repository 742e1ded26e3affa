/*
 * Checks where the parts of compound widgets lie, and in the last tests what they paint. Each
 * widget is put on the stage by the fixture's show, given its state and, if it animates, some
 * frames to settle. Its parts are then found by child index, by the text they read or by the
 * texture they show, and their places are compared with figures worked out from the sizes of their
 * neighbours. Where bounds say too little, a part is drawn alone into a render texture and its
 * inked pixels are searched. Widgets made in a loop are disposed before the next case.
 */
#include "game/display/advancedFont/GFont.hpp"
#include "game/display/hud/RecordView.hpp"
#include "game/display/numbers/ShortenedNumberDisplay.hpp"
#include "game/display/ui/currency/CurrencyButton.hpp"
#include "game/display/ui/currency/CurrencyDisplay.hpp"
#include "game/display/ui/decor/AnimatedPhotoShare.hpp"
#include "game/display/ui/decor/InstantPrint.hpp"
#include "game/display/ui/driver/BuyDriverBonusButton.hpp"
#include "game/display/ui/driver/CurrentPlayerInfoButton.hpp"
#include "game/display/ui/upgrade/UpgradeInfoButton.hpp"
#include "game/gameData/Currency.hpp"
#include "game/gameSetup/drivers/DriverBonuses.hpp"
#include "game/gameSetup/vehicles/UpgradeConstants.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/NineSliceImage.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/RenderTexture.hpp"
#include "support/WidgetFixture.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace trx {
namespace {

using WidgetLayout = WidgetFixture;

/// Every object under `root`, in drawing order.
std::vector<DisplayObject*> descendants(DisplayObject& root) {
    // The walk goes depth first, with a parent ahead of its own children. The root itself is not
    // in the list, and a root that is no Sprite gives an empty one.
    std::vector<DisplayObject*> found;
    if (auto* container = dynamic_cast<Sprite*>(&root)) {
        for (DisplayObject* child : container->children()) {
            found.push_back(child);
            for (DisplayObject* below : descendants(*child)) found.push_back(below);
        }
    }
    return found;
}

MTextField* textReading(DisplayObject& root, std::string_view text) {
    // The first match in drawing order wins, and null means that no field has this text.
    // Visibility is not looked at, so hidden text is found as well.
    for (DisplayObject* object : descendants(root)) {
        auto* field = dynamic_cast<MTextField*>(object);
        if (field && field->_getText() == text) return field;
    }
    return nullptr;
}

Image* imageShowing(DisplayObject& root, std::string_view textureName) {
    // Images are matched by texture pointer, which relies on the assets handing out the same
    // texture for the same name. An image whose picture has changed is no longer found under the
    // old name.
    const Texture* texture = AAssets::getTexture(textureName);
    for (DisplayObject* object : descendants(root)) {
        auto* image = dynamic_cast<Image*>(object);
        if (image && image->texture() == texture) return image;
    }
    return nullptr;
}

TEST_F(WidgetLayout, APrintsBordersAreMeasuredOffThePhotosWidthAndHeight) {
    // photo width, height; paper width, height; its pivot, which is the photo's centre
    const std::tuple<double, double, double, double, double, double> cases[] = {
        {400, 240, 424, 307, 212, 127},
        {853, 480, 904, 614, 452, 254},
        {100, 300, 106, 384, 53, 159},
        {255.9, 144, 271, 184, 135, 76},
    };
    // The last case shows that fractions are cut and not rounded: 255.9 * 0.53 is 135.6, and the
    // pivot is at 135.
    for (const auto& [width, height, paperWidth, paperHeight, pivotX, pivotY] : cases) {
        SCOPED_TRACE(width);
        const auto paper = InstantPrint::paper({width, height});
        EXPECT_EQ(paper->width(), paperWidth);
        EXPECT_EQ(paper->height(), paperHeight);
        EXPECT_EQ(paper->pivotX(), pivotX);
        EXPECT_EQ(paper->pivotY(), pivotY);
        EXPECT_EQ(paper->color(), 0xEEEEEE);
    }
}

// Six places at full size: a number never shrinks, and its plate holds it within the rim.
TEST_F(WidgetLayout, TheCurrencyBarsCountersKeepTheirSizeAndStayOnTheirPlatesAtAnyLength) {
    auto& bar = show(make<CurrencyDisplay>(), {400, 40});
    const double rim = 2;  // the outline
    // The balances go from one digit to the largest int and stand on both sides of 100'000, where
    // the text gets shorter again because a K takes the place of the thousands.
    for (const int balance : {7, 99'999, 100'000, 88'888'888, 99'999'999, 2'147'483'647}) {
        SCOPED_TRACE(balance);
        Currency::getInstance().setCoins(balance);
        Currency::getInstance().setDiamonds(balance);
        game.wait(40);  // the pop is over
        for (const ShortenedNumberDisplay* number : {&bar.coinsCounter(), &bar.gemsCounter()}) {
            // Number and plate are children of the same counter, so their bounds are in the same
            // coordinates and can be compared directly.
            const auto& counter = dynamic_cast<const Sprite&>(*number->parent());
            const Rectangle plate = counter.getChildAt(0)->bounds();
            EXPECT_EQ(number->scaleX(), 1);
            EXPECT_EQ(number->x(), 30);
            EXPECT_EQ(number->y(), 1);
            // The right edge is what can go wrong, as the number starts at a fixed x of 30 and
            // grows from there.
            EXPECT_LE(number->bounds().right(), plate.right() - rim) << number->text();
        }
    }
    // The coins' plate ends before the gem, and the gems' under the plus button, which is drawn over it.
    const auto& coins = dynamic_cast<const Sprite&>(*bar.coinsCounter().parent());
    const auto& gems = dynamic_cast<const Sprite&>(*bar.gemsCounter().parent());
    // Bounds are relative to each counter. Adding the counter's own x brings both into the
    // coordinates of the bar, where they can be compared.
    EXPECT_LT(coins.x() + coins.getChildAt(0)->bounds().right(), gems.x() + gems.getChildAt(1)->bounds().x);
    // The last child is drawn on top, which lets the plate end beneath the button. Its edge has to
    // stay left of the button's centre so as not to come out on the far side.
    const DisplayObject& plus = *bar.getChildAt(bar.numChildren() - 1);
    EXPECT_LT(gems.x() + gems.getChildAt(0)->bounds().right(), plus.bounds().center().x);
}

TEST_F(WidgetLayout, APhotoCardPopsOutWithItsButtonUnderThePrint) {
    // reward; whether the amount shows; whether "New Record" is added
    const std::tuple<int, bool, bool> cases[] = {{125, true, true}, {0, false, false}};
    for (const auto& [reward, amountShown, recordShown] : cases) {
        SCOPED_TRACE(reward);
        auto& card = show(make<AnimatedPhotoShare>(make<RenderTexture>(400, 240, 1), reward), {500, 200});
        bool ended = false;
        // The callback marks the end of the animation. It must not have come after 20 frames and
        // must have come after 80, and the places below are read only then.
        card.animateIn({this, [&] { ended = true; }}, 0.3);
        game.wait(20);
        EXPECT_FALSE(ended);
        game.wait(60);
        ASSERT_TRUE(ended);

        // A photo of 400 by 240 has paper 307 high. At the card's scale of 0.3 that is 92.1, and
        // 70% of it puts the button at 64.47 below the card's origin.
        EXPECT_NEAR(card.shareBtn->y(), 0.3 * 307 * 0.7, 1e-9);
        // The card's origin is its middle, so minus half the width centres the button.
        EXPECT_EQ(card.shareBtn->x(), half(-card.shareBtn->width()));
        EXPECT_EQ(card.shareBtn->currencyLine->visible(), amountShown);
        EXPECT_EQ(imageShowing(*card.shareBtn, "btn_stredni_bg2")->alpha(), amountShown ? 1 : 0);
        EXPECT_TRUE(card.shareBtn->iconShare->visible());
        const DisplayObject* record = textReading(card, "New Record");
        EXPECT_EQ(record != nullptr, recordShown);
        if (record) {
            EXPECT_EQ(record->x(), half(-record->width()));
            EXPECT_EQ(record->y(), 74);
        }
        // The amount is written even for a reward of 0, as "+0". It is found there because the
        // search ignores visibility, and the hidden currency line keeps it off the screen.
        EXPECT_EQ(textReading(*card.shareBtn, "+" + std::to_string(reward)) != nullptr, true);
        card.dispose();
    }
}

// The card is shown at a third of the photo's size, and its paper's rim at the size of its picture.
TEST_F(WidgetLayout, APrintsPhotoLiesOnItsPaperClearOfTheRimThatIsDrawnAtItsOwnSize) {
    // the photos of the narrowest, the squarest and the largest stage
    for (const Point photo : {Point{853, 480}, Point{720, 540}, Point{1000, 600}}) {
        SCOPED_TRACE(photo.x);
        auto& card = show(make<AnimatedPhotoShare>(make<RenderTexture>(photo.x, photo.y, 1), 0), {500, 300});
        // An empty callback will do here, since 80 frames are enough for the card to come to rest.
        card.animateIn({}, 0.3);
        game.wait(80);
        const NineSliceImage* paper = nullptr;
        const Quad* outline = nullptr;
        for (DisplayObject* part : card.children()) {
            if (auto* image = dynamic_cast<NineSliceImage*>(part)) paper = image;
            // The second cast leaves images out, so that only a plain quad is taken for the
            // outline round the photo.
            if (auto* quad = dynamic_cast<Quad*>(part); quad && !dynamic_cast<Image*>(part)) outline = quad;
        }
        ASSERT_TRUE(paper && outline);
        // Paper and outline have different transforms. The outline goes from its own coordinates
        // to the root and from there into the paper's, where keepsFree expects its rectangle.
        const Matrix toPaper = paper->transformToRoot().inverted();
        EXPECT_TRUE(paper->keepsFree(toPaper.boundsOf(outline->transformToRoot().boundsOf(outline->localBounds()))));
        const Rectangle onStage = paper->transformToRoot().boundsOf(paper->localBounds());
        // A square of 2 by 2 points, one point below the middle of the top edge, lies on the rim.
        // Its refusal proves that keepsFree does not simply accept every rectangle.
        const Rectangle pointBelowTopEdge{onStage.center().x - 1, onStage.y + 1, 2, 2};
        EXPECT_FALSE(paper->keepsFree(toPaper.boundsOf(pointBelowTopEdge)));
        card.dispose();
    }
}

TEST_F(WidgetLayout, ACurrencyButtonPutsItsAmountUnderItsSecondLine) {
    // with a second line; the amount line's y
    const std::tuple<bool, double> cases[] = {{false, -2}, {true, 26}};
    for (const auto& [second, lineY] : cases) {
        SCOPED_TRACE(second);
        // The flag decides at construction whether there is a second line, and the amount moves
        // down from -2 to 26 to make room for it.
        auto& button = show(make<CurrencyButton>(CurrencyLine::COINS, second, 18, "btn_stredni_bg2"));
        button._setCurrency(1000);
        button._setSecondText("Watch Video");
        EXPECT_EQ(button.currencyLine->y(), lineY);

        // The icon and the amount share a top and are centred together, 5 apart, in the plate's width.
        DisplayObject& icon = *button.currencyLine->getChildAt(0);
        DisplayObject& amount = *button.currencyLine->getChildAt(1);
        EXPECT_EQ(icon.y(), 0);
        EXPECT_EQ(amount.y(), 0);
        // The amount is placed from the icon's right edge, so it follows an icon of any width.
        EXPECT_EQ(amount.x(), icon.x() + icon.width() + 5);
        const double plate = imageShowing(button, "btn_stredni_bg2")->width();
        // Both widths and the gap of 5 are centred as one block, and the result is cut to a whole
        // point. Contents of 101 in a plate of 150 would start at 24.5, so at 24.
        EXPECT_EQ(icon.x(), toInt32((plate - (amount.width() + icon.width() + 5)) * 0.5));

        if (second) {
            MTextField& text = *button.secondTextField;
            EXPECT_EQ(text.y(), 5);
            // The second line is centred in a fixed width of 150 and not in the plate's measured
            // width.
            EXPECT_EQ(text.x(), toInt32((150 - text.width()) * 0.5));
        }
        button._showShareIcon(true, false);
        // The share icon rises above the button's top by 0.3 of its texture's height, so its y is
        // negative.
        EXPECT_EQ(button.iconShare->y(), -0.3 * button.iconShare->texture()->height());
        EXPECT_EQ(button.iconShare->x(), half(plate - button.iconShare->width()));
        button.dispose();
    }
}

TEST_F(WidgetLayout, ADriverButtonShowsItsLevelInTheCornerAndItsTickOverThePortrait) {
    auto& button = show(make<CurrentPlayerInfoButton>());
    button._selected(true);
    // The parts are taken by index: 0 is the background, 1 the bar and 3 the level number. A part
    // added in between would shift them.
    const DisplayObject& background = *button.getChildAt(0);
    const auto& level = dynamic_cast<const ShortenedNumberDisplay&>(*button.getChildAt(3));
    const DisplayObject& tick = *imageShowing(button, "btn_ico_okay");
    const DisplayObject& bar = *button.getChildAt(1);

    // what; x; y; scale
    const std::tuple<const DisplayObject*, double, double, double> cases[] = {
        {&level, (toInt32(level.maxSize().x) >> 1) + 1, background.height() - level.maxSize().y - 1, 1},
        {&tick, 36, 36, 0.8},
        {&bar, 0, background.height() + 1, bar.scaleX()},
    };
    for (const auto& [object, x, y, scale] : cases) {
        SCOPED_TRACE(x);
        EXPECT_EQ(object->x(), x);
        EXPECT_EQ(object->y(), y);
        EXPECT_EQ(object->scaleX(), scale);
    }
    EXPECT_EQ(level.letterSpacing(), 0);
    // The bar may be narrower than the background but must not stick out under it.
    EXPECT_LE(bar.width(), background.width());
}

TEST_F(WidgetLayout, ABonusOfferPutsItsPriceInRedAtTheFootOfTheGreenPlate) {
    for (const std::string bonus : {DriverBonuses::DRIVER_MAX_SPEED_BONUS, DriverBonuses::DRIVER_FUEL_BONUS}) {
        SCOPED_TRACE(bonus);
        auto& offer = show(make<BuyDriverBonusButton>(bonus, 1234));
        const Image& left = *imageShowing(offer, "btn_stredni_bg1");
        const Image& right = *imageShowing(offer, "btn_maly_green");
        const Image& icon = *imageShowing(offer, DriverBonuses::getBonusTextureName(bonus));
        const Image& gem = *imageShowing(offer, "ico_ruby");
        MTextField& price = *textReading(offer, "1234");
        MTextField& title = *textReading(offer, DriverBonuses::getBonusShortTitle(bonus));

        EXPECT_EQ(right.x(), left.width() + 5);
        EXPECT_EQ(icon.x(), 5);
        // Both heights are cut to whole points before the difference is halved. Heights of 61.8
        // and 40.9 give (61 - 40) >> 1 = 10.
        EXPECT_EQ(icon.y(), (toInt32(left.height()) - toInt32(icon.height())) >> 1);
        EXPECT_EQ(gem.y(), 2);
        // The gem is centred within the right plate, so the plate's own x has to be added.
        EXPECT_EQ(gem.x(), right.x() + half(right.width() - gem.width()));
        EXPECT_EQ(price._colorRedraw(), 0xFE3A3B);
        EXPECT_EQ(price.y(), toInt32(right.height() - price.height()));  // text stands on whole points
        EXPECT_NEAR(price.x() + price.width() / 2, right.x() + right.width() / 2, 1);
        // The icon takes 5 points on its left and 5 on its right, and the title is centred in the
        // rest of the left plate. The tolerance of one point allows for text standing on whole
        // points.
        const double titleWidth = left.width() - icon.width() - 10;
        EXPECT_NEAR(title.x() + title.width() / 2, icon.x() + icon.width() + 5 + titleWidth / 2, 1);
        offer.dispose();
    }
}

TEST_F(WidgetLayout, TheCupOfTheRecordLineMovesInStepsOfFive) {
    auto& line = show(make<RecordView>());
    const DisplayObject& distanceIcon = *line.getChildAt(0);
    const DisplayObject& cup = *line.getChildAt(1);
    const DisplayObject& run = *line.getChildAt(2);
    const DisplayObject& best = *line.getChildAt(3);
    // The cases vary the length of the run's text and of the record, from one digit upwards, since
    // both cup and record are placed after texts that change in width.
    const std::tuple<int, int, int> cases[] = {{0, 200, 0}, {7, 200, 123}, {1234, 1400, 1284}, {99999, 100000, 5}};
    for (const auto& [current, next, record] : cases) {
        SCOPED_TRACE(current);
        line._bestWaypoints(current, next);
        line._newRecord(record);
        EXPECT_EQ(run.bounds().x, distanceIcon.bounds().right());
        // The cup overlaps the end of the run's bounds by up to 6 points before it is brought down
        // to a multiple of 5. A run ending at 93 gives 87 / 5 = 17.4, so the cup stands at 85
        // until the text has grown enough for the next step.
        EXPECT_EQ(cup.x(), std::floor((run.bounds().right() - 6) / 5) * 5);
        // The record is tied to the cup and not to the run, so the two move together.
        EXPECT_EQ(best.bounds().x, cup.bounds().right());
    }
}

TEST_F(WidgetLayout, TheRecordLinesBracketStaysClearOfTheCup) {
    auto& line = show(make<RecordView>());
    DisplayObject& cup = *line.getChildAt(1);
    DisplayObject& run = *line.getChildAt(2);
    DisplayObject& best = *line.getChildAt(3);
    constexpr double pixelsPerPoint = 2;
    // The first and last columns where `part`, drawn alone as it lies in the line, leaves ink.
    const auto inkColumns = [&](DisplayObject& part) {
        const auto target = make<RenderTexture>(400, 80, pixelsPerPoint);
        target->draw(part, Matrix::translation(0, 40));
        const Bitmap bitmap = target->toBitmap();
        // The range starts inside out, beyond both ends of the bitmap, so that the first inked
        // pixel sets both columns.
        std::pair columns{bitmap.width(), -1};
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                // Pixels below about a quarter of full opacity count as soft edge and not as ink.
                if (bitmap.at(x, y).a < 64) continue;
                columns = {std::min(columns.first, x), std::max(columns.second, x)};
            }
        }
        return columns;
    };
    for (int meters = 0; meters < 40; ++meters) {  // every place the cup's steps of five can leave it in
        SCOPED_TRACE(meters);
        line._bestWaypoints(meters, 1400);
        line._newRecord(1284);
        // Both columns are inked themselves, so a difference of 2 leaves one clear column: ink
        // that ends at 100 and begins again at 102 has 101 free.
        EXPECT_GE(inkColumns(cup).first - inkColumns(run).second, pixelsPerPoint);
        EXPECT_GE(inkColumns(best).first - inkColumns(cup).second, pixelsPerPoint);
    }
}

TEST_F(WidgetLayout, TheCanBuySignTucksUnderThePlatesTopInEveryTier) {
    auto& button = show(make<UpgradeInfoButton>(UpgradeConstants::ENGINE_UPGRADES), {100, 100});
    DisplayObject& sign = *imageShowing(button, "btn_upgrade_sign");
    constexpr double pixelsPerPoint = 4;
    constexpr Point corner{10, 40};  // of the button in the pictures
    // The rows of the sign's middle column where `part`, drawn alone as it lies in the button, leaves ink.
    const auto inkedRows = [&](DisplayObject& part) {
        const auto target = make<RenderTexture>(90, 120, pixelsPerPoint);
        // The offset leaves 40 points above the button, as the sign reaches over the plate's top
        // and would otherwise be cut off.
        target->draw(part, Matrix::translation(corner.x, corner.y));
        const Bitmap bitmap = target->toBitmap();
        // The offset and half the sign's width give the column in points, and the density turns it
        // into pixels. Sign and plate are both read in this same column.
        const int column = static_cast<int>((corner.x + sign.x() + sign.width() / 2) * pixelsPerPoint);
        std::vector<bool> rows(static_cast<std::size_t>(bitmap.height()));
        for (int y = 0; y < bitmap.height(); ++y) rows[static_cast<std::size_t>(y)] = bitmap.at(column, y).a >= 128;
        return rows;
    };
    // The sign is drawn once before the loop, because a tier changes the plate and not the sign.
    const std::vector<bool> signRows = inkedRows(sign);
    Image& plate = *imageShowing(button, "btn_maly_bg1");  // a tier changes its picture
    for (const UpgradeTier tier :
         {UpgradeInfoButton::TYPE_BRONZE, UpgradeInfoButton::TYPE_SILVER, UpgradeInfoButton::TYPE_GOLD}) {
        SCOPED_TRACE(static_cast<int>(tier));
        button._setType(tier);
        const std::vector<bool> plateRows = inkedRows(plate);
        int shared = 0;
        // Both lists come from targets of equal height, so one index serves both. A row counts
        // when sign and plate both leave ink in it, and a single such row proves that they touch.
        for (std::size_t y = 0; y < signRows.size(); ++y) shared += signRows[y] && plateRows[y];
        EXPECT_GE(shared, 1) << "the sign stands apart from its plate";
    }
}

}  // namespace
}  // namespace trx
