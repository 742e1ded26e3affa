/*
 * Plays through the track and vehicle pickers: scrolling, prices, buying, and the spacers at the
 * ends of the lists. Tests set coins, locks and distances first, enter the set-up screen in one of
 * its picker states, then tap cards by position and read the result from the carousel's cells, the
 * price button or the player's data.
 */
#include "Menus.hpp"
#include "game/display/PurchaseAndSelectButton.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/ui/listSpinner/CardItemRenderer.hpp"
#include "game/display/ui/listSpinner/ListSpinner.hpp"
#include "game/gameData/Currency.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/display/Image.hpp"
#include "platform/ui/LayoutGroup.hpp"

namespace trx {
namespace {

using testing::HasSubstr;

class Pickers : public MenusTest {
protected:
    /// Empty while no price button can be pressed.
    std::string price() {
        // A null from findButton stays null through the cast, so a missing button and one of
        // another type both give the empty text.
        const auto* button = dynamic_cast<PurchaseAndSelectButton*>(game.findButton("price"));
        return button ? button->caption() : "";
    }
    std::string trackInfo(std::size_t card) {
        // Cell 0 is the spacer, so the first real card is 1. The cell is validated first to bring
        // its text up to date; that text holds markup, which is why tests look for words between
        // ">" and "<".
        auto& cell = dynamic_cast<CardItemRenderer&>(*setUp().levelPicker().carousel().cells().at(card));
        cell.validate();
        return cell.info()._getText();
    }
};

TEST_F(Pickers, ALockedCardShowsItsPriceUntilItIsBought) {
    Currency::getInstance().setCoins(10000);
    // Distances are stored in hundredths of a metre and cut, not rounded: 12399 shows as 123 m.
    LevelData::getCachedLevelData("lvl_06").setBestDistance(12399);
    enter(SetUpScreen::LEVEL_PICK_STATE);
    EXPECT_THAT(trackInfo(1), HasSubstr(">123 m<"));
    EXPECT_EQ(price(), "");

    scrollTo(rightCard);
    EXPECT_THAT(trackInfo(2), HasSubstr(">10000<"));
    EXPECT_EQ(price(), "10 000");
    // A tap on a locked middle card offers to sell it instead of choosing it, so the current track
    // must not change.
    game.tap(middleCard);
    EXPECT_EQ(game.windowName(), "BuyLevelWindow");
    EXPECT_EQ(player().currentLevelID(), "lvl_06");

    game.press("buy");
    EXPECT_THAT(trackInfo(2), HasSubstr(">0 m<"));
    EXPECT_EQ(price(), "");
}

TEST_F(Pickers, ABoughtVehicleIsCelebratedAndLeadsToTheGarageAndItsDrivers) {
    // One coin is exactly the price of the vehicle on the right.
    Currency::getInstance().setCoins(1);
    enter(SetUpScreen::VEHICLE_PICK_STATE);
    scrollTo(rightCard);
    game.press("price");
    game.press("buy");
    game.untilWindow("SocialUnlockWindow");
    game.press("close");
    game.untilWindow("");
    // Closing the celebration leaves the player in the picker, where the scene stands still; the
    // garage comes only with the next tap on the card.
    EXPECT_FALSE(playing());

    chooseMiddleCard();
    EXPECT_EQ(player().currentVehicleID(), "MUSTANG_GOLD");
    game.tap(middleCard);
    game.untilWindow("DriverPickWindow");
}

TEST_F(Pickers, ASpacerIsAllButInvisibleAndALockedPriceStandsTenBesideItsCoin) {
    enter(SetUpScreen::VEHICLE_PICK_STATE);
    const auto& cells = setUp().vehiclePicker().carousel().cells();
    struct Case {
        std::size_t cell;
        double alpha;
        bool coin;
    };
    // The spacer has a visible coin as well, and only its alpha of 0.001 hides it. Card 1 is free
    // and has none; card 2 is locked.
    for (const auto& [index, alpha, coin] : {Case{0, 0.001, true}, Case{1, 0.999, false}, Case{2, 0.999, true}}) {
        SCOPED_TRACE(index);
        auto& card = dynamic_cast<CardItemRenderer&>(*cells.at(index));
        card.validate();
        EXPECT_DOUBLE_EQ(card.alpha(), alpha);
        const DisplayObject* coinImage = nullptr;
        for (DisplayObject* part : card.itemsGroup()->children()) {
            const auto* image = dynamic_cast<Image*>(part);
            if (image && image->texture() == AAssets::getTexture("ico_coin_gold") && part->visible()) coinImage = part;
        }
        // Has to stop the test on a mismatch, since the coin is dereferenced below.
        ASSERT_EQ(coinImage != nullptr, coin);
        if (coin) {
            EXPECT_NEAR(card.info().bounds().x - coinImage->bounds().right(), 10, 1);
        }
    }
}

TEST_F(Pickers, ASpacerStandsForTheCardBesideIt) {
    LevelData::getCachedLevelData("lvl_03").setLocked(false);
    player().setCurrentLevelID("lvl_03");
    enter(SetUpScreen::LEVEL_PICK_STATE);
    // The last track is already in the middle, so this scrolls on to the spacer, and the choice
    // must stay with the track.
    scrollTo(rightCard);
    EXPECT_EQ(setUp().levelPicker().current().id, "lvl_03");
    chooseMiddleCard();

    scrollTo(leftCard);
    EXPECT_EQ(setUp().vehiclePicker().current().id, "MUSTANG");
    EXPECT_EQ(setUp().currentState(), SetUpScreen::VEHICLE_PICK_STATE);
}

TEST_F(Pickers, AQuickTapBackOnTheOldMiddleCardChoosesThatCard) {
    enter(SetUpScreen::LEVEL_PICK_STATE);
    game.tap(rightCard);
    // The choice changes as soon as the scroll begins. If it did not, the tap that follows would
    // have nothing to undo.
    ASSERT_EQ(setUp().levelPicker().current().id, "lvl_01");
    // Sent to the cell itself, because the cells are moving and a tap at a fixed point might hit
    // another one.
    setUp().levelPicker().carousel().cells().at(1)->dispatchEvent("triggered", false, 1);
    finishMove();
    chooseMiddleCard();
    game.press("play");
    game.untilScreen("scr_level");
    EXPECT_THAT(tracked.back(), HasSubstr("levelStart lvl_06+MUSTANG"));
}

TEST_F(Pickers, APickerThatComesBackOnALockedCardBringsItsPrice) {
    enter(SetUpScreen::VEHICLE_PICK_STATE);
    game.tap(rightCard);
    // Read right after the tap, with the list still on its way to the locked card.
    EXPECT_FALSE(offers("back") || offers("price"));
    game.press("back");
    finishMove();
    EXPECT_EQ(price(), "");
    // The vehicle list still stands on the locked card, so its price must return without any
    // scrolling.
    chooseMiddleCard();
    EXPECT_EQ(price(), "1");
    EXPECT_FALSE(offers("OGRAPH_SHARE_WND"));
}

}  // namespace
}  // namespace trx
