/*
 * Plays through the sharing, advert, shop and rating features against demo services, whose replies
 * appear as cards that the tests tap. A fixture boots the game, records analytics events as text
 * and offers helpers that answer a card, log in or dismiss a message. The tests steer failures and
 * delays through the demo script, then look at the window in front, the events, the saved data and
 * the posted files. Some restart the game halfway to see what lasts. The final test runs without
 * the demo services and checks that nothing is paid or reported as shared.
 */
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/gameData/Currency.hpp"
#include "game/gameData/DriverData.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameData/UserData.hpp"
#include "game/mobile/ChartboostRewardWindow.hpp"
#include "game/mobile/Rating.hpp"
#include "game/mobile/facebook/social/SocialFacebookLoginWindow.hpp"
#include "game/mobile/facebook/social/SocialFacebookUtils.hpp"
#include "game/mobile/facebook/social/SocialOpenGraphWindow.hpp"
#include "game/mobile/facebook/social/SocialUnlockWindow.hpp"
#include "game/mobile/shop/ShopUtils.hpp"
#include "game/screen/SinglePlayerSetupScreen.hpp"
#include "game/window/DriverPickWindow.hpp"
#include "game/window/NoInternetWindow.hpp"
#include "game/window/PhotoShareWindow.hpp"
#include "game/window/run/PlayerRewardWindow.hpp"
#include "harness/DisplayTree.hpp"
#include "kelve/KelvEngine.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/screen/Screen.hpp"
#include "kelve/screen/ScreenNavID.hpp"
#include "kelve/utils/analytics/Tracker.hpp"
#include "platform/audio/SoundManager.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/runtime/Settings.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/demo/DemoCard.hpp"
#include "platform/services/demo/DemoScript.hpp"
#include "platform/storage/Stores.hpp"
#include "support/GameFixture.hpp"

#include <gmock/gmock.h>

namespace trx {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// Gathers the texts from the whole tree, labels included, so a test can look for a message without
// knowing which field holds it.
std::vector<std::string> textsIn(DisplayObject& root) {
    std::vector<std::string> texts;
    for (const MTextField* field : findAll<MTextField>(root)) texts.push_back(field->_getText());
    return texts;
}

Ref<SocialOpenGraphWindow> storyWindow() {
    return make<SocialOpenGraphWindow>("vehicle", "BUGGY", "Buggy", "I have a new vehicle");
}

// The game and the list of events belong to the fixture, so the events of a run before a restart
// are still there after it.
class DemoServices : public GameFixture {
protected:
    DemoServices() : GameFixture({.launch = {.services = ServiceMode::Demo}}) {}

    void SetUp() override { boot(); }

    // Separate from SetUp because a test that restarts the game has to call it again, to boot and
    // to listen to the tracker in the new run.
    void boot() {
        game.boot();
        Tracker::getInstance()->sent.add(this, [this](const AnalyticsEvent& event) {
            // A missing label leaves the last part empty but keeps its slash, as in
            // "ratePromptAction/never selected/".
            events.push_back(event.category + "/" + event.action + "/" + event.label.value_or(""));
        });
        game.wait(30);  // the adverts load
    }

    void open(const Ref<ExternalWindow>& window) { game.screen()->openExternalWindow(window); }

    /// Answers the demo service's card.
    void choose(std::string_view label) {
        // The card may come up some time after the action that asks for it, so its position is
        // looked up only once it is there.
        game.waitUntil("a demo card", [] { return DemoCard::top() != nullptr; });
        game.tap(DemoCard::top()->placeOf(label));
        game.wait(2);
    }

    // Needed once for as long as the login lasts. Calling it while logged in would wait for a
    // login window that does not come, which is why several loops below call it in their first
    // pass alone.
    void logIn() {
        game.untilWindow("SocialFacebookLoginWindow");
        game.press("action");
        choose("Log in");
    }

    void dismissMessage() {
        game.untilWindow("NotificationWindow");
        game.press("close_WND");
    }

    std::vector<std::string> events;
};

TEST_F(DemoServices, AStoryLogsInFirstAndEveryOutcomeEndsInAMessage) {
    // One row for each way a story can end. Where choice is null no card appears, so nothing is
    // tapped.
    const struct {
        const char* choice;  // none: the network refuses to show its dialog
        bool fails;
        const char* label;
    } outcomes[] = {{"Post", false, "posted"},
                    {"Cancel", false, "canceled"},
                    {"Post", true, "failed the demo network is set to fail"},
                    {nullptr, false, "failed refused"}};

    DemoScript::getInstance().latencyMilliseconds = 4000;
    for (const auto& [choice, fails, label] : outcomes) {
        DemoScript::getInstance().socialFails = fails;
        // Only the last row has no choice, so the session is made to expire for that row alone.
        DemoScript::getInstance().sessionExpired = !choice;
        const auto window = storyWindow();
        open(window);
        // Every pass adds one event, so the list is empty in the first pass only, and the login of
        // that pass serves the rest.
        if (events.empty()) logIn();
        if (choice) choose(choice);
        dismissMessage();
        game.untilWindow("");
        EXPECT_EQ(events.back(), std::string("fbShared/share unlocked vehicle/") + label);
        // Turning the label into a std::string makes this compare the characters; two char
        // pointers would be compared by address. The window has closed by now, but the reference
        // held here still allows its result to be read.
        EXPECT_EQ(window->shareCompleted, std::string(label) == "posted");
    }
    // Four outcomes and four events: the login itself reports nothing.
    EXPECT_EQ(events.size(), 4U);
    EXPECT_THAT(readFile(game.dataFolder() + "/demo-posts/post-1.txt"), StartsWith("Buggy\nI have a new vehicle"));
}

TEST_F(DemoServices, APhotoIsPostedAndAnUnlockWindowOutlastsALoginThatIsLeft) {
    open(make<SocialUnlockWindow>(imageOf("head_max"), "driver", "dm", "Driver", "Max", "I have a new driver"));
    game.press("share");
    game.untilWindow("SocialFacebookLoginWindow");
    // Leaves the login without answering it. The share then ends in a message, and the unlock
    // window has to be in front again afterwards.
    game.event("close_WND");
    dismissMessage();
    game.untilWindow("SocialUnlockWindow");
    game.press("close");
    game.untilWindow("");

    open(make<PhotoShareWindow>(std::make_shared<Bitmap>(Stage::getInstance().snapshot())));
    game.untilWindow("PhotoShareWindow");
    game.press("share");
    // The login that was left above did not count, so this share asks for one again.
    logIn();
    choose("Post");
    dismissMessage();
    game.untilWindow("PhotoShareWindow");
    // ElementsAre compares the entire list, so the share that was dropped at the login must not
    // have reported anything.
    EXPECT_THAT(events, ElementsAre("fbShared/singlePlayerSetup vehicle share/posted"));
    // Decoding the file shows that it holds a whole picture, and the number in its name that
    // nothing was posted before it.
    EXPECT_EQ(Bitmap::decode(readFile(game.dataFolder() + "/demo-posts/post-1.jpg"), "the post").width(), 1280);
}

// Another window opens over the sharing window while its post goes out: in front of the busy notice (it was waiting
// behind the login window), or behind it. The answer closes the busy notice only, and its message waits its turn.
TEST_F(DemoServices, APostsAnswerClosesItsOwnBusyNoticeWhicheverWindowIsInFront) {
    const struct {
        const char* host;
        // A plain function pointer, so each lambda has to state Ref<ExternalWindow> as its return
        // type; without it, the lambda would return the derived type and not convert.
        Ref<ExternalWindow> (*make)();
        const char* shareButton;  // none: it shares as it opens
        const char* success;
    } hosts[] = {
        {"SocialOpenGraphWindow", []() -> Ref<ExternalWindow> { return storyWindow(); }, nullptr,
         "Unlock message posted."},
        {"SocialUnlockWindow",
         []() -> Ref<ExternalWindow> {
             return make<SocialUnlockWindow>(imageOf("head_max"), "driver", "dm", "Driver", "Max", "A new driver");
         },
         "share", "Unlock message posted."},
        {"PhotoShareWindow",
         []() -> Ref<ExternalWindow> {
             return make<PhotoShareWindow>(std::make_shared<Bitmap>(Stage::getInstance().snapshot()));
         },
         "share", "Photo shared."},
    };
    for (const auto& host : hosts) {
        // The order matters. The first pass needs a player who is logged out, since the competitor
        // is opened over the login window; the second relies on that login and goes straight to
        // the busy notice.
        for (const bool inFront : {true, false}) {
            SCOPED_TRACE(std::string(host.host) + (inFront ? ", in front" : ", behind"));
            const auto window = host.make();
            open(window);
            if (host.shareButton) {
                game.untilWindow(host.host);
                game.press(host.shareButton);
            }
            const auto competitor = make<NoInternetWindow>();
            if (inFront) {
                game.untilWindow("SocialFacebookLoginWindow");
                // Opened while the login window is still in front, so the competitor is already
                // waiting when the login ends and comes up before the busy notice.
                window->openExternalWindow(competitor);
                logIn();
                game.untilWindow("NoInternetWindow");
            } else {
                game.untilWindow("FreezeWindow");
                window->openExternalWindow(competitor);
            }
            // The two passes also cover both answers: a cancelled post gives the failure text, a
            // completed one the host's own success text.
            choose(inFront ? "Cancel" : "Post");
            game.untilWindow("NoInternetWindow");
            // Gives a wrong close time to show: if the answer shut the front window and not its
            // own notice, the name would have changed by the next line.
            game.wait(30);
            EXPECT_EQ(game.windowName(), "NoInternetWindow");
            game.event(GameEvent::CLOSE_WINDOW);

            game.untilWindow("NotificationWindow");
            EXPECT_THAT(textsIn(*game.window()), Contains(inFront ? "Post failed, you may try again." : host.success));
            game.press(GameEvent::CLOSE_WINDOW);
            // The story window shares as it opens and goes away after its message. The other two
            // stay open and have to be closed here before the next pass.
            const bool closesItself = !host.shareButton;
            game.untilWindow(closesItself ? "" : host.host);
            game.wait(30);
            EXPECT_EQ(game.windowName(), closesItself ? "" : host.host) << "no notice is left behind";
            if (!closesItself) window->requestClose();
            game.untilWindow("");
        }
        // Logs out so that the next host starts with the login window again.
        SocialFacebookUtils::getInstance().logoutFacebook();
        game.wait(30);
    }
}

TEST_F(DemoServices, TwoFingersOnAShareButtonPostOneStory) {
    const struct {
        const char* where;
        std::function<void()> open;
        const char* button;
    } places[] = {
        {"the level-up window",
         [&] {
             PlayerData::current().currentDriverData().setLastRewardedLevel(2);
             open(make<PlayerRewardWindow>(2));
         },
         "collectBtn"},
        {"the driver picker", [&] { open(make<DriverPickWindow>()); }, SocialOpenGraphWindow::OPEN_GRAPH_SHARE_WINDOW},
        {"the vehicle picker",
         [&] {
             using SetUp = SinglePlayerSetupScreen;
             game.event(ScreenNavID::CHANGE_SCREEN, SetUp::entryTo(SetUp::VEHICLE_PICK_STATE));
             game.untilScreen(SetUp::SINGLE_PLAYER_SETUP_SCREEN);
         },
         SocialOpenGraphWindow::OPEN_GRAPH_SHARE_WINDOW},
    };
    int stories = 0;
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        place.open();
        // Empty for the vehicle picker, which is a screen and not a window. The later waits for
        // host then mean that no window is open.
        const std::string host = game.windowName();
        game.untilWindow(host);
        const Point button = game.findButton(place.button)->boundsIn(Stage::getInstance()).center();
        // Both fingers are down on the same spot before either is lifted, so the button receives
        // two overlapping touches and must act on one.
        game.touchDown(button, 0);
        game.touchDown(button, 1);
        game.wait(2);
        game.touchUp(button, 0);
        game.touchUp(button, 1);
        game.wait(2);
        if (stories == 0) logIn();
        choose("Post");
        dismissMessage();
        game.untilWindow(host);
        // Leaves time for a second story to come up before the check that none does.
        game.wait(60);
        EXPECT_EQ(game.windowName(), host) << "no second story follows";
        // The requests pile up over the three places, so the count must be 1, then 2, then 3.
        // GoogleTest evaluates each argument once, so the increment inside the macro is sound.
        EXPECT_EQ(std::ranges::count_if(DemoScript::getInstance().requests,
                                        [](const std::string& request) { return request.starts_with("story"); }),
                  ++stories);
        // The vehicle picker has no window to close.
        if (game.window()) game.window()->requestClose();
        game.untilWindow("");
    }
}

TEST_F(DemoServices, TheLoginWindowInvitesAndLogsOut) {
    open(make<SocialFacebookLoginWindow>(false));
    logIn();
    game.press("invite");
    choose("Post");
    // While logged in this button logs out, so the invite button has to be gone afterwards.
    game.press("action");
    game.wait(30);
    EXPECT_THAT(DemoScript::getInstance().requests, Contains(StartsWith("invite")));
    EXPECT_EQ(game.findButton("invite"), nullptr);
}

TEST_F(DemoServices, AVideoPaysOnlyWhenWatchedAndNeverSavesItsMute) {
    const auto muted = [] { return SoundManager::getInstance().getGroup(SoundManager::GROUP_SFX).mute(); };
    // A chosen setting that differs from the mute of a playing video: if that mute were saved, the
    // setting read after the restart would show it.
    KelvEngine::getInstance().setSoundControlState(KelvEngine::MUSIC_OFF);
    open(make<ChartboostRewardWindow>(Currency::COINS, 250));
    choose("Skip");
    game.untilWindow("");
    EXPECT_EQ(Currency::getInstance().coins(), 1000);

    game.wait(30);
    open(make<ChartboostRewardWindow>(Currency::COINS, 250));
    EXPECT_TRUE(muted());
    // Nobody touches the card here, so the video runs to its end and pays 250 on top of 1000.
    // Skipping above paid nothing.
    game.untilWindow("");
    EXPECT_FALSE(muted());
    // Reads what has been written to the store, not the value in memory, so the reward is known to
    // be saved by the time the window closes.
    EXPECT_EQ(Stores::getInstance().flushedData("_Crc")["_cs"].integer(), 1250);

    game.wait(30);
    open(make<ChartboostRewardWindow>(Currency::COINS, 250));
    // Cuts the game off while the video is still open. The reward must not be paid and the mute
    // must not be kept, which the two checks after the boot confirm.
    game.restart();
    boot();
    EXPECT_EQ(KelvEngine::getInstance().soundControlState(), KelvEngine::MUSIC_OFF);
    EXPECT_EQ(Currency::getInstance().coins(), 1250);
}

TEST_F(DemoServices, AVideoThatLoadsLateOrNeverLeavesNoWindowBehindAndPaysOnce) {
    const auto muted = [] { return SoundManager::getInstance().getGroup(SoundManager::GROUP_SFX).mute(); };
    // Opens the window when no video is ready. It must already have muted the sound, though there
    // is no card to see.
    const auto openWaiting = [&] {
        open(make<ChartboostRewardWindow>(Currency::COINS, 250));
        game.wait(60);
        EXPECT_EQ(DemoCard::top(), nullptr) << "nothing is cached";
        EXPECT_TRUE(muted());
    };
    DemoScript& script = DemoScript::getInstance();
    // Set after the boot, so the video loaded at the start is still usable while the loading of
    // its successor fails.
    script.advertsFail = true;
    script.latencyMilliseconds = 4000;
    open(make<ChartboostRewardWindow>(Currency::COINS, 250));
    choose("Skip");  // uses up the video cached at the start
    game.untilWindow("");

    openWaiting();
    game.untilWindow("");  // the failure to load ends it
    EXPECT_FALSE(muted());

    script.advertsFail = false;
    openWaiting();
    // The wait has to outlast the latency of 4000 milliseconds set above.
    game.wait(300);  // the video arrives, too late for this window, which waits for a touch on its barrier
    EXPECT_EQ(game.windowName(), "ChartboostRewardWindow");
    game.tap({400, 200});
    game.untilWindow("");
    EXPECT_FALSE(muted());
    // One skipped video and two that did not play have paid nothing.
    EXPECT_EQ(Currency::getInstance().coins(), 1000);

    // The video that came too late for the last window is now in store, so this one plays and
    // pays. The wait after it would reveal a second payment.
    open(make<ChartboostRewardWindow>(Currency::COINS, 250));
    game.untilWindow("");
    game.wait(60);
    EXPECT_EQ(Currency::getInstance().coins(), 1250);
    EXPECT_EQ(Stores::getInstance().flushedData("_Crc")["_cs"].integer(), 1250);
}

// Two fingers asked for the video and for another window at once.
TEST_F(DemoServices, AVideoWaitsSilentlyForItsTurnAndItsEndClosesOnlyItself) {
    const auto muted = [] { return SoundManager::getInstance().getGroup(SoundManager::GROUP_SFX).mute(); };
    for (const bool videoFirst : {true, false}) {
        SCOPED_TRACE(videoFirst ? "the other window waits" : "the video waits");
        // Read in each pass, because the first pass has already added 250 by the time the second
        // starts.
        const int coins = Currency::getInstance().coins();
        const auto video = make<ChartboostRewardWindow>(Currency::COINS, 250);
        const auto other = make<NoInternetWindow>();
        // Both branches of the conditional need a common type. The explicit conversion to the base
        // reference on one side provides it, as neither derived reference converts to the other.
        open(videoFirst ? Ref<ExternalWindow>(video) : other);
        open(videoFirst ? Ref<ExternalWindow>(other) : video);
        if (!videoFirst) {
            game.untilWindow("NoInternetWindow");
            game.wait(60);
            EXPECT_FALSE(DemoCard::top() || muted()) << "no video plays behind it";
            game.event(GameEvent::CLOSE_WINDOW);
        }
        game.waitUntil("the video", [] { return DemoCard::top() != nullptr; });
        EXPECT_TRUE(muted());
        // Given a longer limit, since the video has to play to its end without a touch.
        game.waitUntil(
            "its end", [] { return DemoCard::top() == nullptr; }, 600);
        if (videoFirst) {
            game.untilWindow("NoInternetWindow");
            game.wait(60);
            EXPECT_EQ(game.windowName(), "NoInternetWindow") << "the video's end closed only the video";
            game.event(GameEvent::CLOSE_WINDOW);
        }
        game.untilWindow("");
        EXPECT_FALSE(muted());
        EXPECT_EQ(Currency::getInstance().coins(), coins + 250);
        game.wait(30);  // the next video is cached
    }
}

TEST_F(DemoServices, APartnerAppPaysOnceAfterItIsInstalled) {
    // A copy and not a reference, because it is used again after the restart.
    const PartnerApp app = Settings::getInstance().partnerApps.at(1);
    const auto pressTile = [&](int times) {
        game.untilWindow("ShopViewWindow");
        for (int i = 0; i < times; ++i) game.press(app.promoId);
    };
    open(ShopUtils::requestGemsShopWindow("Test"));
    pressTile(1);
    choose("Cancel");
    pressTile(2);  // "Check state" finds nothing, so this is the store again
    choose("Install");
    // Installing does not pay by itself; the balance stays at 20 until the tile is pressed again.
    EXPECT_EQ(Currency::getInstance().diamonds(), 20);
    // More presses than a claim needs, and two more after the restart. The total of 25 and the
    // single claimPromo event show that the 5 were paid once.
    pressTile(4);

    game.restart();
    boot();
    open(ShopUtils::requestFreeShopWindow("Test"));
    pressTile(2);
    EXPECT_EQ(Currency::getInstance().diamonds(), 25);
    EXPECT_THAT(events, ElementsAre("shopOpened/Test/gemsTab", "claimPromo/" + app.packageId + "/5ruby",
                                    "shopOpened/Test/freeTab"));
}

TEST_F(DemoServices, ADoubleClickOnAStoreCardsChoiceStopsAtTheCard) {
    const struct {
        const char* choice;
        int tilePresses;  // after a cancelled store page, the tile first checks whether the app came
    } cases[] = {{"Cancel", 1}, {"Install", 2}};
    open(ShopUtils::requestGemsShopWindow("Test"));
    for (const auto& [choice, tilePresses] : cases) {
        game.untilWindow("ShopViewWindow");
        for (int i = 0; i < tilePresses; ++i) game.press(Settings::getInstance().partnerApps.at(1).promoId);
        game.waitUntil("the store card", [] { return DemoCard::top() != nullptr; });
        // Kept in a variable, because after the first tap the card is gone and could no longer be
        // asked for the place.
        const Point place = DemoCard::top()->placeOf(choice);
        game.tap(place);
        game.wait(3);
        game.tap(place);  // the card has closed: this lands on its fading dim, not on the shop beneath
        game.wait(60);
        EXPECT_EQ(DemoCard::top(), nullptr) << choice;
        EXPECT_EQ(game.windowName(), "ShopViewWindow") << choice;
    }
}

TEST_F(DemoServices, TheRatingPromptWaitsForTheEleventhGameAndTakesNoForAnAnswer) {
    // Ten games are too few and eleven are enough, so the two calls pin the limit from both sides.
    UserData::current().setGamesPlayed(10);
    offerRatingPrompt();
    EXPECT_EQ(DemoCard::top(), nullptr);
    UserData::current().setGamesPlayed(11);
    offerRatingPrompt();
    choose("I don't like this game");
    EXPECT_THAT(events, ElementsAre("ratePromptAction/never selected/"));

    // The refusal has to be saved: after a restart the prompt must still stay away.
    game.restart();
    boot();
    offerRatingPrompt();
    EXPECT_EQ(DemoCard::top(), nullptr);
}

using NoServices = GameFixture;

TEST_F(NoServices, NothingClaimsASuccess) {
    game.boot();
    game.screen()->openExternalWindow(ShopUtils::requestCoinsShopWindow("Test"));
    // Without services the coin shop does not open, and the player gets this notice in its place.
    game.untilWindow("NoInternetWindow");
    game.event("close_WND");
    game.untilWindow("");

    const auto story = storyWindow();
    game.screen()->openExternalWindow(story);
    game.untilWindow("SocialFacebookLoginWindow");
    // With nothing to log in to, the window offers no button that could promise it.
    EXPECT_EQ(game.findButton("action"), nullptr);
    game.event("close_WND");
    game.untilWindow("NotificationWindow");
    game.press("close_WND");
    game.untilWindow("");
    EXPECT_FALSE(story->shareCompleted);

    game.screen()->openExternalWindow(make<ChartboostRewardWindow>(Currency::COINS, 250));
    // There is no video to wait for, so a touch closes the window and the balance stays at 1000.
    game.tap({400, 200});
    game.untilWindow("");
    EXPECT_EQ(Currency::getInstance().coins(), 1000);
}

}  // namespace
}  // namespace trx
