/*
 * Checks how widgets behave over time and under touch: what they show after a change of data, when
 * they animate, and which taps they report. The tests change shared game state such as Currency,
 * PlayerData or the sound state of the engine, or use the fixture's finger, and then read the
 * widget. The fixture's wait lets frames pass where a count or an animation has to run. Several
 * tests go through a sequence in which each step starts from the state the last one left.
 */
#include "game/display/PoolImages.hpp"
#include "game/display/PurchaseAndSelectButton.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/numbers/ShortenedNumberDisplay.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/display/ui/currency/CurrencyDisplay.hpp"
#include "game/display/ui/currency/PriceTag.hpp"
#include "game/display/ui/driver/CurrentPlayerInfoButton.hpp"
#include "game/display/ui/driver/DriverBonusesDisplay.hpp"
#include "game/display/ui/progress/ProgressBarAdvanced.hpp"
#include "game/display/ui/upgrade/UpgradeInfoButton.hpp"
#include "game/gameData/Currency.hpp"
#include "game/gameData/DriverData.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameData/VehicleData.hpp"
#include "game/gameSetup/drivers/DriverBonuses.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/gameSetup/vehicles/VehicleStats.hpp"
#include "game/window/FreezeWindow.hpp"
#include "game/window/NoInternetWindow.hpp"
#include "game/window/NotificationWindow.hpp"
#include "kelve/KelvEngine.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/display/NumberDisplay.hpp"
#include "kelve/display/button/RewardedButton.hpp"
#include "kelve/display/button/SoundButton3S.hpp"
#include "kelve/screen/ScreenManager.hpp"
#include "kelve/screen/WindowHolder.hpp"
#include "platform/text/TextFormat.hpp"
#include "support/WidgetFixture.hpp"

namespace trx {
namespace {

using Widgets = WidgetFixture;

TEST_F(Widgets, ThePoolNeverLendsAnImageTwiceOrADisposedOne) {
    // The pool starts with one image and grows by two, which is why its size is 1 + 2 = 3 at the
    // end.
    PoolImages pool(1, 2);
    const auto image = pool._getObject();
    show(image).setAlpha(0.2);
    pool._setObjectToPool(image);
    // Handing the same image back a second time must not list it twice, or two borrowers would
    // hold it at once. The second loan below has to be a different image.
    pool._setObjectToPool(image);
    EXPECT_EQ(pool._getObject().get(), image.get());
    // The image was on the stage at an alpha of 0.2 when it was handed back, and the next borrower
    // must get it detached and opaque.
    EXPECT_EQ(image->parent(), nullptr);
    EXPECT_EQ(image->alpha(), 1);
    EXPECT_NE(pool._getObject().get(), image.get());

    image->dispose();
    // A disposed image is refused on return, so the next loan is a live one and the pool does not
    // have to grow again.
    pool._setObjectToPool(image);
    EXPECT_FALSE(pool._getObject()->disposed());
    EXPECT_EQ(pool.size(), 3);
}

TEST_F(Widgets, TheCurrencyBarFollowsTheBalancesAndPricesAreGrouped) {
    auto& bar = show(make<CurrencyDisplay>());
    Currency::getInstance().setCoins(100'000);
    EXPECT_EQ(bar.coinsCounter().text(), "100K");
    // While updates are off the new balance is not shown. Turning them on again brings the counter
    // up to date at once, without another change of balance.
    bar.setUpdateEnabled(false);
    Currency::getInstance().setDiamonds(4321);
    EXPECT_NE(bar.gemsCounter().text(), "4321");
    bar.setUpdateEnabled(true);
    EXPECT_EQ(bar.gemsCounter().text(), "4321");

    // Groups of three digits are parted by a space and keep their zeros, so 1005 is "1 005". A
    // negative number is left ungrouped.
    const std::pair<int, const char*> prices[] = {
        {0, "0"},           {999, "999"},         {1000, "1 000"},          {1005, "1 005"},
        {25'000, "25 000"}, {100'050, "100 050"}, {1'002'030, "1 002 030"}, {-5000, "-5000"}};
    for (const auto& [price, shown] : prices) EXPECT_EQ(PriceTag::priceToString(price), shown) << price;
}

TEST_F(Widgets, ThePurchaseButtonKeepsItsCoinFiveInAndCentresItsTextInTheRoomLeft) {
    auto& button = show(make<PurchaseAndSelectButton>("ico_coin_gold", AAssets::getTexture(ButtonFactory::MEDIUM)));
    const double plate = button.upState()->width();
    auto& face = dynamic_cast<Sprite&>(*button.icon());
    // The caption is searched for anew at each call, so the check does not hold on to a text field
    // from before the button changed its face.
    const auto caption = [&]() -> MTextField& {
        for (DisplayObject* part : face.children()) {
            if (auto* text = dynamic_cast<MTextField*>(part)) return *text;
        }
        throw std::runtime_error("no caption");
    };
    const double coinWidth = AAssets::getTexture("ico_coin_gold")->width();
    struct Case {
        std::optional<int> price;
        std::string shown;
        double captionX;
    };
    // Going from a price to Select and back shows that the coin is taken away and put back.
    // Without it the caption has the whole plate from x = 0; with it the room begins after the
    // coin's width and 5.
    for (const auto& [price, shown, captionX] : {Case{25000, "25 000", coinWidth + 5}, Case{{}, "Select", 0},
                                                 Case{1005, "1 005", coinWidth + 5}, Case{999, "999", coinWidth + 5}}) {
        SCOPED_TRACE(shown);
        price ? button.setToPurchase(*price) : button.setToSelect();
        EXPECT_EQ(button.caption(), shown);
        EXPECT_EQ(face.numChildren(), price ? 2 : 1);
        if (price) {
            // The coin comes after the caption among the children, so it is found at index 1.
            EXPECT_EQ(face.getChildAt(1)->x(), 5);
        }
        EXPECT_NEAR(caption().x(), captionX, 1);
        EXPECT_NEAR(caption()._width(), plate - captionX, 1);
        EXPECT_EQ(caption()._align(), TextAlign::Center);
    }
}

TEST_F(Widgets, AGaugeBlinksOnlyForARefillBeyondItsTolerance) {
    auto& gauge = show(make<ProgressBarAdvanced>("progress_gas", 2, 0.005));
    const auto blinksAfter = [&](double progress) {
        gauge.setProgress(progress);
        int blinks = 0;
        // The alpha is read before each update. Frames at full alpha are counted, so one blink has
        // to be at its peak for exactly one frame.
        for (int frame = 0; frame < 60; ++frame, gauge._update()) blinks += gauge.gassRefill->alpha() == 1;
        return blinks;
    };
    EXPECT_EQ(blinksAfter(0.5), 0);
    EXPECT_EQ(gauge.progressImg->width(), gauge.background->width() / 2);
    EXPECT_EQ(blinksAfter(0.3), 0);
    // The rise from 0.3 to 0.304 is 0.004, within the tolerance of 0.005, so the gauge must not
    // take it for a refill.
    EXPECT_EQ(blinksAfter(0.304), 0);
    // This is a real refill and blinks the two times asked for at construction. Progress beyond
    // the full gauge is held at 1.
    EXPECT_EQ(blinksAfter(1.7), 2);
    EXPECT_EQ(gauge.progress(), 1);
}

TEST_F(Widgets, AnUpgradeButtonShowsItsTierAndWhetherTheNextIsAffordable) {
    constexpr int kind = UpgradeConstants::ENGINE_UPGRADES;
    PlayerData& player = PlayerData::current();
    // A maximum of 11 leaves a single upgrade for the gold tier, so its row shows one pip instead
    // of five.
    VehicleStats::getCachedVehicleStats(player.currentVehicleID()).setMaxEngineUpgrades(11);
    auto& button = show(make<UpgradeInfoButton>(kind));

    constexpr auto bronze = UpgradeInfoButton::TYPE_BRONZE;
    constexpr auto silver = UpgradeInfoButton::TYPE_SILVER;
    constexpr auto gold = UpgradeInfoButton::TYPE_GOLD;
    const std::tuple<int, UpgradeTier, int, int> cases[] = {
        {0, bronze, 0, 5}, {5, bronze, 5, 5}, {6, silver, 1, 5}, {10, silver, 5, 5}, {11, gold, 1, 1}};
    for (const auto& [bought, tier, lit, shown] : cases) {
        SCOPED_TRACE(bought);
        const int price = UpgradeConstants::getUpgradePrice(kind, bought, player.currentVehicleID());
        // Coins for exactly the price are enough for the sign. At 11 nothing is left to buy, so it
        // stays hidden whatever the balance.
        Currency::getInstance().setCoins(price);
        player.currentVehicleData().setUpgrades(kind, bought);
        EXPECT_EQ(button.tier(), tier);
        EXPECT_EQ(button.pips().upgradesBought(), lit);
        EXPECT_EQ(button.pips().upgradesAvailable(), shown);
        EXPECT_EQ(button.showsCanBuySign(), bought < 11);

        // One coin too few takes the sign away again, which pins the comparison to the price
        // itself.
        Currency::getInstance().setCoins(price - 1);
        button._updateCanUpgradeInfo();
        EXPECT_FALSE(button.showsCanBuySign());
    }
}

TEST_F(Widgets, ADriverButtonCountsExperienceUpAndReportsOnlyTapsThatEndOnIt) {
    auto& button = show(make<CurrentPlayerInfoButton>());
    PlayerData::current().currentDriverData().setXp(2000);
    // The count to 2000 is about half done after 60 frames and finished after 125, where the level
    // has reached 2.
    game.wait(60);
    EXPECT_NEAR(button.experience().shownXP(), 1000, 100);
    game.wait(65);
    EXPECT_EQ(button.experience().shownLevel(), 2);

    // A count must not run on into another driver's figures.
    PlayerData::current().currentDriverData().setXp(3000);
    PlayerData::current().setCurrentDriverID(DriverPresets::CUBE);
    game.wait(90);
    EXPECT_EQ(button.experience().shownXP(), 0);

    int taps = 0;
    button.onTouch_Sig.add(this, [&] { ++taps; });
    button.setTouchEnabled(true);
    // The finger goes down on the button and comes up 200 points away, which is no tap. In the
    // next gesture it leaves too but returns before it is lifted, and that one counts.
    finger.down({230, 230}).moveBy({200, 0}, 2).up();
    EXPECT_EQ(taps, 0);
    finger.down({230, 230}).moveBy({200, 0}, 2).moveBy({-200, 0}, 2).up();
    EXPECT_EQ(taps, 1);
}

TEST_F(Widgets, TheBonusRowOffersItsFirstFreeSlotAndGrowsWithAPurchase) {
    DriverData& driver = DriverData::getCachedDriverData(DriverPresets::MAX);
    const int held = static_cast<int>(driver.getAllBonuses(false).size());
    auto& row = show(make<DriverBonusesDisplay>());
    row.onBonusBuyClicked_Sig.add(this, [&](int slot, const std::string& driverID) {
        // The purchase is written to the driver's data before the row is refreshed, as the row is
        // given just the driver's ID and has to find the new bonus there.
        driver.setPurchaseBonus(slot, DriverBonuses::DRIVER_FUEL_BONUS);
        row.updateDriver(driverID, 8);
    });
    row.updateDriver(DriverPresets::MAX, 8);
    // The row shows the bonuses held and one free slot after them, so the free slot has the index
    // `held`.
    ASSERT_EQ(row.numChildren(), held + 1);

    finger.tap(*row.getChildAt(held));
    // After the purchase the same index holds the bought bonus instead of the offer.
    EXPECT_EQ(dynamic_cast<Button&>(*row.getChildAt(held)).params["bonusID"].text(), DriverBonuses::DRIVER_FUEL_BONUS);
}

TEST_F(Widgets, SoundButtonsSetTheEngineOnReleaseAndFollowEachOther) {
    auto& pressed = show(make<SoundButton3S>(AAssets::getTexture("btn_maly_bg1")));
    auto& other = show(make<SoundButton3S>(), {0, 0});
    finger.down(Finger::centreOf(pressed));
    // Pressing alone changes nothing. The engine's state moves on with the release, and the second
    // button, which was not touched, follows it.
    EXPECT_EQ(KelvEngine::getInstance().soundControlState(), 0);
    finger.up();
    EXPECT_EQ(KelvEngine::getInstance().soundControlState(), 1);
    EXPECT_EQ(other.state(), 1);
}

TEST_F(Widgets, ARewardsCountIsItsDefaultUntilOneIsSaved) {
    auto& button = show(make<RewardedButton>());
    // A button without a reward has no count to report and throws, while the static lookup answers
    // -1 for a name that was never saved.
    EXPECT_THROW(button.getNumberOfRewards(), StateError);
    EXPECT_EQ(RewardedButton::getNumberOfRewards("gift"), -1);
    button.setReward(Currency::COINS, 25, "ico_coin_gold", "gift", 2);
    EXPECT_EQ(RewardedButton::getNumberOfRewards("gift"), 2);
    button.setNumberOfRewards(1);
    EXPECT_TRUE(button.rewardVisible());
    RewardedButton::setNumberOfRewards("gift", 0);
    // The saved count of 0 wins over the default of 2, so setting the reward again does not renew
    // it.
    button.setReward(Currency::COINS, 25, "ico_coin_gold", "gift", 2);
    EXPECT_FALSE(button.rewardVisible());
}

TEST_F(Widgets, DigitImagesAnimateToANegativeNumberWithItsDigits) {
    auto& display = show(make<NumberDisplay>(3, 7, NumberDisplay::TOP_RIGHT, "b", true));
    display.numberAnimateTo(-150);
    game.wait(40);
    int place = 0;
    // Three places leave two digits beside the minus sign, so -150 is shown as -99. The list
    // starts with the units, as child 0 is the rightmost place.
    for (const char* glyph : {"9b", "9b", "minusb"}) {
        const auto& image = dynamic_cast<Image&>(*display.getChildAt(place));
        EXPECT_EQ(image.texture(), AAssets::getTexture(glyph));
        EXPECT_TRUE(image.visible() && image.alpha() == 1);
        // The first image ends at 0 and each further one a width to the left. The increment in
        // this line also moves on to the next child.
        EXPECT_NEAR(image.bounds().right(), -place++ * image.width(), 0.01);
    }
}

Button* firstButtonIn(const Sprite& container) {
    // Children are searched depth first in drawing order, and a button ends the search before its
    // own parts are looked at. Null means that there is none.
    for (DisplayObject* child : container.children()) {
        if (auto* button = dynamic_cast<Button*>(child)) return button;
        const auto* inner = dynamic_cast<Sprite*>(child);
        if (Button* button = inner ? firstButtonIn(*inner) : nullptr) return button;
    }
    return nullptr;
}

TEST_F(Widgets, EachMessageWindowClosesOnlyInItsOwnWays) {
    WindowHolder& opener = KelvEngine::getInstance().screenManager()->topLayer();
    // The window's reference is held by value, so the object outlives its closing and can still be
    // asked whether it was disposed.
    const auto staysOpenAfter = [&](Ref<ExternalWindow> window, bool pressOk) {
        // A window that stayed open in the last case is closed first, so that the tap reaches the
        // new one.
        opener.forceCloseExternalWindow();
        opener.openExternalWindow(window);
        game.wait(90);
        // The waits before and after let the window open and close. The tap goes to the window's
        // first button, which must exist, or to a point near the stage's corner.
        finger.tap(pressOk ? Finger::centreOf(*firstButtonIn(*window)) : Point{10, 10});
        game.wait(90);
        return !window->disposed();
    };
    const Value message = Value::map({{"text", "Done"}});
    EXPECT_TRUE(staysOpenAfter(make<FreezeWindow>(message), false));
    EXPECT_TRUE(staysOpenAfter(make<NotificationWindow>(message), false));
    // The pair of cases shows that a notification ignores a tap beside it and closes by its
    // button, while the window below closes either way.
    EXPECT_FALSE(staysOpenAfter(make<NotificationWindow>(message), true));
    EXPECT_FALSE(staysOpenAfter(make<NoInternetWindow>(), false));
    EXPECT_FALSE(staysOpenAfter(make<NoInternetWindow>(), true));
}

}  // namespace
}  // namespace trx
