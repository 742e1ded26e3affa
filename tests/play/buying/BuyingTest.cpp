/*
 * Buys tracks, vehicles, upgrades, drivers and bonuses through the game's own windows and checks
 * the wallet, the ownership, the analytics and the saved data. A table of offers feeds three tests
 * that hold for every kind of purchase: the exact price, one short of it, and a double release.
 * The remaining tests follow longer paths through particular windows. The fixture collects
 * analytics and window reports in two lists, and most expectations compare these whole, so an
 * extra or repeated event fails them too.
 */
#include "game/gameData/Currency.hpp"
#include "game/gameData/DriverData.hpp"
#include "game/gameData/LevelData.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameData/VehicleData.hpp"
#include "game/gameSetup/drivers/Driver.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/gameSetup/vehicles/VehiclePresets.hpp"
#include "game/gameSetup/vehicles/VehicleProperties.hpp"
#include "game/window/BuyBonusWindow.hpp"
#include "game/window/BuyDriverWindow.hpp"
#include "game/window/BuyLevelWindow.hpp"
#include "game/window/BuyUpgradeWindow.hpp"
#include "game/window/BuyVehicleWindow.hpp"
#include "game/window/DriverBonusPurchaseWindow.hpp"
#include "game/window/DriverPickWindow.hpp"
#include "harness/DisplayTree.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/screen/Screen.hpp"
#include "kelve/screen/ScreenNavID.hpp"
#include "kelve/utils/analytics/Tracker.hpp"
#include "platform/display/Stage.hpp"
#include "platform/services/Analytics.hpp"
#include "support/GameFixture.hpp"

#include <gmock/gmock.h>

#include <filesystem>

namespace trx {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The result is in stage coordinates, the ones in which the harness taps. Being a plain point, it
// stays usable when the object goes away.
Point middleOf(const DisplayObject& object) {
    return object.boundsIn(Stage::getInstance()).center();
}

Currency& wallet() {
    return Currency::getInstance();
}

class Buying : public GameFixture {
protected:
    Buying() : GameFixture({.launch = {.window = {426, 240}, .services = ServiceMode::Demo}}) {}

    void SetUp() override {
        game.boot();
        game.wait(30);  // the connection is found
        // Listening starts after the boot, so events sent during startup do not appear in the
        // exact comparisons. An event without a label leaves a trailing slash.
        Tracker::getInstance()->sent.add(this, [this](const AnalyticsEvent& event) {
            analytics.push_back(event.category + "/" + event.action + "/" + event.label.value_or(""));
        });
    }

    void open(const Ref<ExternalWindow>& window) {
        // Connected before the window opens, so that no report is missed.
        window->onGameEvent_Sig.add(this,
                                    [this](std::string_view id, bool, const Value&) { reports.emplace_back(id); });
        game.screen()->openExternalWindow(window);
        // Waits for whichever window is in front, not for the one passed in. An offer that has to
        // queue behind another can thus be opened without blocking here.
        game.untilWindow(game.windowName());
    }

    void tapDriver(std::string_view id) { game.tap(middleOf(*findNamed(*game.window(), id))); }

    /// Starts again from what is on the disk at this moment, without the saving that an exit does.
    void cutThePower() {
        namespace fs = std::filesystem;
        // The copy is taken before quitting, because quitting may write. The data folder is then
        // emptied and refilled, so that files written by the exit do not survive beside the copied
        // ones.
        const TemporaryFolder disk;
        fs::copy(game.dataFolder(), disk.path(), fs::copy_options::recursive);
        game.quit();
        fs::remove_all(game.dataFolder());
        fs::copy(disk.path(), game.dataFolder(), fs::copy_options::recursive);
        game.restart();
        game.boot();
    }

    std::vector<std::string> analytics;
    /// The game events that reached the opener.
    std::vector<std::string> reports;
};

// One purchase for the parameterised tests. The price is in coins or in gems, and the other amount
// stays 0.
struct Offer {
    const char* name;
    // A function instead of a finished window, since the table is built before any fixture has
    // started the game.
    Ref<ExternalWindow> (*window)();
    /// In the driver picker.
    const char* driver = nullptr;
    int coins = 0;
    int gems = 0;
    // Evaluated at each call, so it can be asked again after a restart and then tells what was
    // loaded.
    bool (*owned)();
    const char* shopEvent;
    // The analytics that a successful purchase sends, complete and in order.
    std::vector<std::string> receipts;
};

// GoogleTest finds this by its name. PrintToStringParamName turns the output into the end of the
// test name, so offer names must be unique and consist of letters, digits and underscores.
void PrintTo(const Offer& offer, std::ostream* out) {
    *out << offer.name;
}

// Returns the base type, because a lambda converts to the function pointer in Offer only if its
// return type matches exactly.
template <class Window, class... Args>
Ref<ExternalWindow> windowOf(Args... args) {
    return make<Window>(args...);
}

// Prices and receipts repeat the game's data, so a changed price has to be changed here as well,
// often in both places. The event names are the ones sent: the picker is "PickDriverWindow" there,
// although its window is called "DriverPickWindow".
const Offer offers[] = {
    {
        .name = "Track",
        .window =
            [] {
                return windowOf<BuyLevelWindow>("lvl_01", Point{400, 400});
            },
        .coins = 10000,
        .owned = [] { return !LevelData::getCachedLevelData("lvl_01").locked(); },
        .shopEvent = "shopOpened/BuyLevelWindow/coinsTab",
        .receipts = {"levelBought/lvl_01/10000"},
    },
    {
        .name = "Vehicle",
        .window =
            [] {
                return windowOf<BuyVehicleWindow>("BUGGY", Point{400, 400});
            },
        .coins = 25000,
        .owned = [] { return !VehiclePresets::getVehicleProperties("BUGGY")->locked(); },
        .shopEvent = "shopOpened/BuyVehicleWindow/coinsTab",
        .receipts = {"vehicleBought/BUGGY/25000"},
    },
    {
        .name = "Upgrade",
        .window = [] { return windowOf<BuyUpgradeWindow>(UpgradeConstants::ENGINE_UPGRADES); },
        .coins = 500,
        .owned = [] { return VehicleData::getCachedVehicleData("MUSTANG").engineUpgrades() == 1; },
        .shopEvent = "shopOpened/BuyUpgradeWindow/coinsTab",
        .receipts = {"upgradeBought/ENGINE_UPGR/MUSTANG", "upgrLvlBought/ENGINE_UPGR/1"},
    },
    {
        .name = "DriverInThePicker",
        .window = [] { return windowOf<DriverPickWindow>(); },
        .driver = "dl",
        .coins = 50000,
        .owned = [] { return !DriverPresets::getDriver("dl")->locked(); },
        .shopEvent = "shopOpened/PickDriverWindow/coinsTab",
        .receipts = {"driverBought/Dreadlocks/50000"},
    },
    {
        .name = "DriverOnConfirmation",
        .window = [] { return windowOf<BuyDriverWindow>("wd"); },
        .gems = 250,
        .owned = [] { return !DriverPresets::getDriver("wd")->locked(); },
        .shopEvent = "shopOpened/BuyDriverWindow/gemsTab",
        .receipts = {"driverBought/Welder/250"},
    },
    {
        .name = "Bonus",
        .window = [] { return windowOf<BuyBonusWindow>("_dr_fuel", "dm"); },
        .gems = 22,
        .owned = [] { return DriverData::getCachedDriverData("dm").getPurchaseBonus(1) == "_dr_fuel"; },
        .shopEvent = "shopOpened/BuyBonusWindow/gemsTab",
        .receipts = {"bonusBought/_dr_fuel/Mason"},
    },
};

// Runs each of its tests once for every entry of the table.
class EveryPurchase : public Buying, public testing::WithParamInterface<Offer> {
protected:
    /// Gives the buy button.
    Button& openWith(int coins, int gems) {
        wallet().setCoins(coins);
        wallet().setDiamonds(gems);
        open(offer.window());
        // The picker has to be on the wanted driver before its buy button is looked up.
        if (offer.driver) tapDriver(offer.driver);
        return *game.findButton(offer.driver ? "buyDriver" : "buy");
    }

    const Offer& offer = GetParam();
};

// After the release there is a single wait before the power is cut, so both the goods and the
// charge must have reached the disk by then. Finding one without the other fails the test.
TEST_P(EveryPurchase, WithTheExactPriceIsOnTheDiskWholeAfterItsFrame) {
    const Point button = middleOf(openWith(offer.coins, offer.gems));
    game.touchDown(button);
    game.wait();
    game.touchUp(button);
    game.wait();
    EXPECT_THAT(analytics, ElementsAreArray(offer.receipts));

    cutThePower();
    EXPECT_TRUE(offer.owned());
    // Both end at 0: the price was the whole balance, and the other currency started from 0.
    EXPECT_EQ(wallet().coins(), 0);
    EXPECT_EQ(wallet().diamonds(), 0);
}

TEST_P(EveryPurchase, OneShortOpensTheShopAndWritesNothing) {
    constexpr int plenty = 1'000'000;  // of the other currency
    // For the track this gives 9,999 coins and 1,000,000 gems, so riches in the wrong currency
    // must not help.
    const int coins = offer.coins ? offer.coins - 1 : plenty;
    const int gems = offer.gems ? offer.gems - 1 : plenty;
    // Held weakly, so that the check below can tell a button that was destroyed from one that is
    // still there and enabled.
    const Weak<Button> button = &openWith(coins, gems);
    game.tap(middleOf(*button));
    game.untilWindow("ShopViewWindow");
    EXPECT_THAT(analytics, ElementsAre(offer.shopEvent));
    EXPECT_TRUE(button && button->enabled());

    // An ordinary restart this time. Both balances must come back exactly as they were set.
    game.restart();
    game.boot();
    EXPECT_FALSE(offer.owned());
    EXPECT_EQ(wallet().coins(), coins);
    EXPECT_EQ(wallet().diamonds(), gems);
}

TEST_P(EveryPurchase, ChargesOnceForASecondRelease) {
    // Enough for three purchases, so a second charge could go through and would show as one price
    // left instead of two.
    Button& button = openWith(3 * offer.coins, 3 * offer.gems);
    // The handler is copied out and called directly, which gets round whatever the button does
    // with touches.
    const Button::Handler release = button.releaseCallback();
    release({}, {});
    // The upgrade window sells a level a press, for as long as it is open.
    if (auto* upgrades = dynamic_cast<BuyUpgradeWindow*>(game.window())) upgrades->requestClose();
    release({}, {});
    // Leaves time for a late second charge or a repeated receipt to turn up.
    game.wait(60);
    EXPECT_EQ(wallet().coins(), 2 * offer.coins);
    EXPECT_EQ(wallet().diamonds(), 2 * offer.gems);
    EXPECT_THAT(analytics, ElementsAreArray(offer.receipts));
}

// Six offers and three tests make eighteen cases.
INSTANTIATE_TEST_SUITE_P(Buying, EveryPurchase, testing::ValuesIn(offers), testing::PrintToStringParamName());

TEST_F(Buying, UpgradesGrowDearerUntilFullAndTheCloseIsReported) {
    wallet().setCoins(100'000);
    open(make<BuyUpgradeWindow>(UpgradeConstants::TANK_VOLUME_UPGRADES));
    const Point button = middleOf(*game.findButton("buy"));
    game.tap(button);
    game.tap(button);
    // The first level costs 500 and the second 900, which leaves 98,600.
    EXPECT_EQ(wallet().coins(), 100'000 - 500 - 900);

    // Two levels are bought already, so these four taps reach the sixth and last. The tap after
    // them must cost nothing.
    for (int level = 3; level <= 6; ++level) game.tap(button);
    const int coinsWhenFull = wallet().coins();
    game.tap(button);
    EXPECT_EQ(PlayerData::current().currentVehicleData().tankVolumeUpgrades(), 6);
    EXPECT_EQ(wallet().coins(), coinsWhenFull);

    game.press(GameEvent::CLOSE_WINDOW);
    game.untilWindow("");
    EXPECT_THAT(reports, ElementsAre(BuyUpgradeWindow::BUY_UPGRADE_WINDOW_CLOSE));
}

// Two fingers chose the same upgrade at once: the second offer waits behind the first and its shop, and sells at the
// price of its turn.
TEST_F(Buying, AnOfferThatWaitedSellsAtThePriceOfItsTurn) {
    // Covers the first level at 500 but not the second at 900: 200 remain when the second offer
    // gets its turn.
    wallet().setCoins(700);
    open(make<BuyUpgradeWindow>(UpgradeConstants::ENGINE_UPGRADES));
    // Both windows have the same name, so the end of the first one can be told only by this
    // reference running empty.
    const Weak<ExternalWindow> first = game.window();
    open(make<BuyUpgradeWindow>(UpgradeConstants::ENGINE_UPGRADES));
    EXPECT_EQ(game.window(), first.get());
    game.press("buy");
    EXPECT_EQ(wallet().coins(), 200);
    game.press(GameEvent::CLOSE_WINDOW);
    game.waitUntil("the second offer", [&] { return !first && game.windowName() == "BuyUpgradeWindow"; });
    game.untilWindow("BuyUpgradeWindow");

    // At the first level's price of 500 or at 900, 200 coins are too few, so the shop opens. The
    // exact price is proved further down, where 900 coins go to 0.
    game.press("buy");
    game.untilWindow("ShopViewWindow");
    game.press(GameEvent::CLOSE_WINDOW);
    game.untilWindow("BuyUpgradeWindow");
    EXPECT_EQ(VehicleData::getCachedVehicleData("MUSTANG").engineUpgrades(), 1);
    wallet().setCoins(900);
    game.press("buy");
    EXPECT_EQ(wallet().coins(), 0);
    EXPECT_EQ(VehicleData::getCachedVehicleData("MUSTANG").engineUpgrades(), 2);
    game.press(GameEvent::CLOSE_WINDOW);
    game.untilWindow("");
    // One report for each of the two windows. Closing the shop in between adds none.
    EXPECT_THAT(reports,
                ElementsAre(BuyUpgradeWindow::BUY_UPGRADE_WINDOW_CLOSE, BuyUpgradeWindow::BUY_UPGRADE_WINDOW_CLOSE));
}

TEST_F(Buying, ALockedDriverBecomesCurrentOnlyAfterTheCelebration) {
    // Remembered so that the test does not depend on which driver a new player gets.
    const std::string starter = PlayerData::current().currentDriverID();
    wallet().setDiamonds(250);
    open(make<DriverPickWindow>());
    EXPECT_FALSE(game.findButton("buyDriver"));

    // Tapping a locked driver shows it in the picker but leaves the player's current driver alone.
    // The bonus and share buttons are absent until it is owned.
    tapDriver("wd");
    EXPECT_EQ(PlayerData::current().currentDriverID(), starter);
    EXPECT_FALSE(game.findButton("buyBonus"));
    EXPECT_FALSE(game.findButton("OGRAPH_SHARE_WND"));

    // Opens the confirmation by its game event instead of the picker's own button.
    game.event(BuyDriverWindow::BUY_DRIVER_WINDOW);
    game.press("buy");
    game.untilWindow("SocialUnlockWindow");
    // The celebration has to be closed before the picker returns, and the new driver is then the
    // current one without another tap.
    game.window()->requestClose();
    game.untilWindow("DriverPickWindow");
    EXPECT_EQ(PlayerData::current().currentDriverID(), "wd");
    EXPECT_FALSE(game.findButton("buyDriver"));
    EXPECT_TRUE(game.findButton("OGRAPH_SHARE_WND"));

    tapDriver(starter);
    EXPECT_EQ(PlayerData::current().currentDriverID(), starter);
    game.press(GameEvent::CLOSE_WINDOW);
    game.untilWindow("");
}

TEST_F(Buying, BonusesFillTheFreeSlotsAtRisingPrices) {
    // Unlocked directly, so that the 100 diamonds are left for the bonuses.
    DriverPresets::getDriver("dm")->setLocked(false);
    wallet().setDiamonds(100);
    open(make<DriverPickWindow>());
    tapDriver("dm");

    // First goes all the way to the confirmation and backs out window by window. The final balance
    // shows that this cost nothing.
    game.press("buyBonus");
    game.press("_dr_fuel");
    game.untilWindow("BuyBonusWindow");
    game.press(GameEvent::CLOSE_WINDOW);
    game.untilWindow("DriverBonusPurchaseWindow");
    game.press(GameEvent::CLOSE_WINDOW);

    for (const char* bonus : {"_dr_fuel", "_dr_fuel", "_dr_cash"}) {
        // Each purchase has to lead back to the picker before the next can begin.
        game.untilWindow("DriverPickWindow");
        game.press("buyBonus");
        game.press(bonus);
        game.press("buy");
    }
    game.untilWindow("DriverPickWindow");
    const std::vector<std::string> held = DriverData::getCachedDriverData("dm").getAllBonuses();
    // The first bonus was not bought here: the driver brings it along. The three purchases fill
    // the other slots in the order of buying.
    EXPECT_THAT(held, ElementsAre("_dr_max_speed", "_dr_fuel", "_dr_fuel", "_dr_cash"));
    // A bonus held twice is no longer offered, while those held once still are.
    EXPECT_THAT(DriverBonusPurchaseWindow::getBonusesForPurchase(held),
                ElementsAre("_dr_cash", "_dr_max_speed", "_dr_accel", "_dr_tires"));
    // The price rises by 10 with each bonus, 96 in all, and leaves 4.
    EXPECT_EQ(wallet().diamonds(), 100 - 22 - 32 - 42);
    EXPECT_FALSE(game.findButton("buyBonus"));

    game.press("showDrvBnsWnd");
    game.untilWindow("DriverBonusInfoWindow");
}

TEST_F(Buying, TheGarageSellsUpgradesAndTheGameOverWindowBonuses) {
    // Exactly one suspension upgrade and one first bonus.
    wallet().setCoins(500);
    wallet().setDiamonds(22);
    game.event(ScreenNavID::CHANGE_SCREEN, LevelEvents::toGarage());
    game.untilScreen("scr_sps");
    game.wait(30);
    game.event(BuyUpgradeWindow::BUY_UPGRADE_WINDOW,
               Value::map({{"upgradeID", UpgradeConstants::SUSPENSION_UPGRADES}}));
    game.press("buy");
    game.press(GameEvent::CLOSE_WINDOW);
    game.untilWindow("");
    EXPECT_EQ(PlayerData::current().currentVehicleData().suspensionUpgrades(), 1);

    game.press("play");
    game.untilScreen(ScreenNavID::SCREEN_LEVEL);
    // The end of the run is announced by its event, so no run has to be driven to a crash.
    game.event(LevelEvents::GAME_OVER_WINDOW, Value::map({{LevelEvents::IS_CRASHED_KEY, true}}));
    game.untilWindow("GameOverWindow");
    // Opens the bonus list, picks one and confirms it. The game over window must then be in front
    // again.
    for (const char* button : {"buyBonus", "_dr_accel", "buy"}) game.press(button);
    game.untilWindow("GameOverWindow");
    EXPECT_EQ(wallet().diamonds(), 0);
    // The info button carries the ID of the bonus just bought.
    EXPECT_EQ(game.findButton("showDrvBnsWnd")->params["bonusID"].text(), "_dr_accel");

    game.press("showDrvBnsWnd");
    game.untilWindow("DriverBonusInfoWindow");
}

}  // namespace
}  // namespace trx
