/*
 * Plays whole runs to their ends, by an empty tank, a crash or giving up, and checks which windows
 * follow and what is paid, counted and saved. A typical test starts a numbered game with
 * startGame, moves the vehicle with carryTo, brings the end about, then waits for windows by name
 * and presses their buttons. The waits are counted in frames and chosen to fall just inside or
 * just outside the game's own delays, so a change to those delays moves them too.
 * EndingsWithServices launches with demo services, whose cards have to be answered before the
 * windows go on.
 */
#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/advancedFont/textfield/MTextFieldManager.hpp"
#include "game/display/ui/decor/AnimatedPhotoShare.hpp"
#include "game/gameSetup/experience/DriverExperienceFunction.hpp"
#include "game/level/run/RunPhoto.hpp"
#include "game/objects/terrain/QuarterCosineTerrain.hpp"
#include "game/window/run/GameOverWindow.hpp"
#include "kelve/KelvEngine.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/screen/ALevelScreen.hpp"
#include "kelve/utils/analytics/Tracker.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/demo/DemoCard.hpp"
#include "platform/services/demo/DemoScript.hpp"
#include "platform/storage/Stores.hpp"
#include "play/run/RunFixture.hpp"

#include <fmt/core.h>

namespace trx {
namespace {

using namespace testing;

// Far enough for a crash in the tenth game to bring the continue offer. In the ninth game the same
// distance brings none, as AShorterRunRaisesOnlyItsOwnDriversBest shows.
constexpr double pastTheContinueLine = 33000;

class Endings : public RunFixture {
protected:
    void expectPhotoOfFurthestMetre();
    // Works out the expected pay with the game's own function from the distance travelled, cut to
    // a whole number. Ask only once the run is over, because the distance still changes while the
    // vehicle moves.
    int experienceOfRun() const {
        return toInt32(DriverExperienceFunction::_getExperience(stats().distanceTraveled()));
    }
};

// Fuel must reset the wait and not merely pause it. The first drain lasts 170 frames before 5
// units come in; after the second drain the run is still open at 175 frames and over at 190. Had
// the first 170 counted on, the window would be up well before 175.
TEST_F(Endings, AnEmptyTankEndsTheRunUnlessFuelComesInTime) {
    startGame(1);
    drainTank();
    game.wait(170);
    vehicle().fuelTank().fill(5);
    game.wait(60);
    EXPECT_EQ(game.windowName(), "");

    drainTank();
    game.wait(175);
    EXPECT_EQ(game.windowName(), "");
    game.wait(15);
    EXPECT_EQ(game.windowName(), "GameOverWindow");
}

// A dry vehicle keeps its run as long as it moves towards a can that is near. The roll lasts
// longer than the 190 frames that end a standing vehicle's run, and the fuel added afterwards must
// cancel the wait altogether.
TEST_F(Endings, AStalledVehicleMayRollOnTowardsANearCanAndFuelEndsTheWait) {
    startGame(1);
    // The terrain answers with an offset from the position it is given, so x() is added to get the
    // can's own place.
    const double canX = x() + run().terrain()->getNextGassPositionX(toInt32(x()));
    carryTo(canX - 1000);
    const double groundY = vehicle().objectPosition().y;
    drainTank();
    // The condition also does the moving: each call sets the vehicle 5 further on, 600 above the
    // noted ground height, and the lambda is mutable because it keeps its place between calls.
    // From canX - 1500 it takes 281 calls to pass canX - 100.
    const auto rollOn = [&, along = canX - 1500]() mutable {
        run().moveVehicle(along += 5, groundY - 600);
        return along > canX - 100;
    };
    game.waitUntil("the roll", rollOn);
    EXPECT_EQ(game.windowName(), "");

    vehicle().fuelTank().fill(20);
    carryTo(canX - 600);
    game.wait(100);
    EXPECT_EQ(game.windowName(), "");
}

// Walks through three offers in one run: the first costs nothing, the second costs 2 gems, and the
// third is left to lapse. The two endings used, crash and empty tank, lead to the same window with
// different texts.
TEST_F(Endings, AFreeContinueThenAPaidOneThenNone) {
    startGame(10);
    // With 4 continues used the next is free, and with 5 the one after it costs gems. The count
    // ends at 6, as only the two accepted offers add to it.
    UserData::current().setPayToContinueUsed(4);
    carryTo(63000);
    crash();
    // Read before the continue, since the new vehicle is expected 200 above this vertex and x()
    // will by then be that vehicle's own position.
    const Point ground = run().terrain()->getTerrainGenenerator().getNearestVerticle(x());
    game.untilWindow("PayToContinueWindow");
    // These are all the texts the window may show, so a price among them would fail the test. The
    // 7 is where the countdown starts.
    EXPECT_THAT(windowTexts(), UnorderedElementsAre("CRASHED!", "GIVE UP", "CONTINUE", "7"));
    game.press("continueBtn");
    game.untilWindow("");
    EXPECT_EQ(gems(), 20);
    EXPECT_FALSE(vehicle().jointsDeactivated());
    EXPECT_NEAR(x(), ground.x, 30);
    EXPECT_NEAR(vehicle().objectPosition().y, ground.y - 200, 30);
    game.wait(240);
    EXPECT_EQ(game.windowName(), "");
    EXPECT_LT(vehicle().fuelTank().fuel(), vehicle().fuelTank().maxVolume()) << "fuel burns again";

    drainTank();
    game.untilWindow("PayToContinueWindow");
    // Here the 2 is the price, which the gems confirm below by falling from 20 to 18.
    EXPECT_THAT(windowTexts(), IsSupersetOf({"fuel is empty", "2"}));
    game.press("continueBtn");
    game.untilWindow("");
    EXPECT_EQ(gems(), 18);
    // Fuel burns as soon as play resumes, so the refilled tank may already be slightly short of
    // full.
    EXPECT_GT(vehicle().fuelTank().fuel(), 0.99 * vehicle().fuelTank().maxVolume());

    game.wait(90);
    crash();
    game.untilWindow("PayToContinueWindow");
    // Seven seconds at 60 frames are 420 frames. After 380 of them the countdown shows its last
    // second, and the 40 that follow use it up, which ends the run without an answer.
    game.wait(380);
    EXPECT_THAT(windowTexts(), Contains("1"));
    game.wait(40);
    EXPECT_EQ(game.windowName(), "GameOverWindow");

    // Starting again from the stored data proves that the gems and the count of continues were
    // saved and not just held in memory.
    game.restart();
    game.boot();
    EXPECT_EQ(gems(), 18);
    EXPECT_EQ(UserData::current().payToContinueUsed(), 6);
}

// Without gems the continue button leads to a window about the missing connection. Once that is
// closed, the offer must stay for as long as the player likes.
TEST_F(Endings, WithTooFewGemsTheOfferWaitsAfterTheShop) {
    startGame(10);
    UserData::current().setPayToContinueUsed(5);
    Currency::getInstance().setDiamonds(0);
    carryTo(pastTheContinueLine);
    crash();
    game.press("continueBtn");
    game.untilWindow("NoInternetWindow");
    game.press("close_WND");
    // Longer than the whole countdown of 420 frames, so an offer whose clock had gone on would
    // have become the game-over window by now.
    game.wait(600);
    EXPECT_EQ(game.windowName(), "PayToContinueWindow");
    // Nothing was bought, so the attempt must not count as a used continue.
    EXPECT_EQ(UserData::current().payToContinueUsed(), 5);
    game.press("giveUpBtn");
    game.untilWindow("GameOverWindow");
}

TEST_F(Endings, AnOfferBehindThePauseWindowGetsItsFullTime) {
    startGame(10);
    carryTo(pastTheContinueLine);
    crash();
    game.press("WND_OPTIONS");
    // The pause outlasts both the time the wreck is shown and the offer's 420 frames. A countdown
    // that started behind the pause window would be over, and the 7 below would be missing.
    game.wait(700);
    game.press("close_WND");
    game.untilWindow("PayToContinueWindow");
    EXPECT_THAT(windowTexts(), Contains("7"));
    game.press("continueBtn");
    game.untilWindow("");
    EXPECT_TRUE(KelvEngine::getInstance().playing());
}

// The photo's distance has an outline and a shadow, which take a large window's game-over frame milliseconds to paint.
TEST_F(Endings, ThePhotosDistanceIsPaintedAheadInThePauseAndWhileTheWreckIsShown) {
    const MTextFieldManager& texts = GFont::textManager();
    // Each asks at a distance of its own, as asking paints the distance where it was not painted yet.
    const auto paintedAhead = [&] {
        // Writing a distance that is already painted adds no texture, so an unchanged count means
        // the run had painted it ahead.
        const int before = texts.numTextures();
        const Ref<MTextField> distance = writeRunPhotoDistance(LevelStats::wholeMeters(run().milestones().furthest()));
        return texts.numTextures() == before;
    };
    startGame(1);
    carryTo(5000);
    game.wait(70);
    EXPECT_FALSE(paintedAhead()) << "while driving";

    carryTo(9000);
    game.press("WND_OPTIONS");
    game.wait(70);
    EXPECT_TRUE(paintedAhead()) << "in the pause";
    game.press("close_WND");
    game.untilWindow("");

    carryTo(14000);
    crash();
    // A wreck is shown for three seconds, 180 frames at this rate, so 165 end before the window
    // opens. Any later, the window itself could have painted the distance and the check would
    // prove nothing.
    game.wait(165);
    EXPECT_EQ(game.windowName(), "");
    EXPECT_TRUE(paintedAhead()) << "while the wreck is shown";
}

// The photo shows the run's furthest point in whole metres, as the records keep it, also when that has moved on since
// the distance was written ahead. The window's own distance is where the vehicle ended, which may lie a metre beyond:
// the furthest point is sampled on every fourth frame only.
void Endings::expectPhotoOfFurthestMetre() {
    Bitmap photo;  // while the print shows it whole
    game.waitUntil("the print", [&] {
        if (game.windowName() != "GameOverWindow") return false;
        for (DisplayObject* object : shownIn(*game.window())) {
            auto* image = dynamic_cast<Image*>(object);
            auto* picture = image ? dynamic_cast<RenderTexture*>(image->texture()) : nullptr;
            // The print is told from other pictures by its texture, a render texture exactly as
            // wide as the stage. Its pixels are copied at once, so the comparison below does not
            // depend on what becomes of the texture.
            if (picture && picture->width() == Stage::getInstance().area().width) photo = picture->toBitmap();
        }
        return !photo.empty();
    });
    const int furthest = LevelStats::wholeMeters(stats().currentBestDistance);
    EXPECT_EQ(furthest, LevelStats::wholeMeters(run().milestones().furthest()));
    EXPECT_THAT(windowTexts(), Contains(fmt::format("{} m", toInt32(stats().distanceTraveledInMeters()))));
    // The text with the plus sign appears only for a new best, so this check can be used only on
    // runs that set one.
    EXPECT_THAT(windowTexts(), Contains(fmt::format("+{} m", furthest)));

    // Against the same scene photographed with the furthest metre and with the one before, in the band that the
    // distance is written on.
    const auto differences = [&](int meters) {
        const Bitmap other = takeRunPhoto(run(), meters)->toBitmap();
        int differing = 0;
        // The band is the lowest quarter of the rows and the middle third of the columns. In a
        // photo of 1280 by 720 that is rows 540 to 719 and columns 426 to 852.
        for (int row = photo.height() * 3 / 4; row < photo.height(); ++row) {
            for (int column = photo.width() / 3; column < photo.width() * 2 / 3; ++column) {
                differing += photo.at(column, row) != other.at(column, row);
            }
        }
        return differing;
    };
    // The right metre has to fit at least ten times better than the wrong one; an exact match is
    // not asked for. If the wrong metre differs in 3000 pixels, the right one must stay below 300.
    // If it differs in fewer than 10, the limit is 0 and the check fails, so a band without digits
    // cannot pass.
    EXPECT_LT(differences(furthest), differences(furthest - 1) / 10);
}

TEST_F(Endings, AWreckThatRollsOnAfterItsDistanceWasWrittenIsPhotographedAtItsFurthestMetre) {
    startGame(1);
    carryTo(1800);
    crash();
    game.wait(125);  // the distance is written ahead
    const int written = LevelStats::wholeMeters(run().milestones().furthest());
    // Moves the wreck on while it is still shown. The two assertions that follow make sure that
    // the window is not open yet and that a new whole metre was reached, without which the photo
    // could not be out of date.
    carryTo(x() + 700);
    ASSERT_EQ(game.windowName(), "");
    ASSERT_GT(LevelStats::wholeMeters(run().milestones().furthest()), written);
    expectPhotoOfFurthestMetre();
}

TEST_F(Endings, ARunGivenUpBetweenTwoSamplesEndsAMetreBeyondItsPhoto) {
    startGame(1);
    game.keyDown(Key::Right);
    // Looks for a frame in which the vehicle is already a metre beyond the last sample. The
    // condition that sampled is above 0 keeps the photo check, which also tries the metre before,
    // from asking for a negative distance.
    game.waitUntil("a frame between two samples that crosses a metre", [&] {
        const int sampled = LevelStats::wholeMeters(run().milestones().furthest());
        return LevelStats::wholeMeters(stats().distanceTraveled()) > sampled && sampled > 0;
    });
    // Must follow at once, because the next sample would catch up with the vehicle.
    giveUp();
    expectPhotoOfFurthestMetre();
    // If the last sample was 12, the window gives the distance as 13 m while the photo and the new
    // best say 12.
    EXPECT_THAT(windowTexts(), Contains(fmt::format("{} m", LevelStats::wholeMeters(stats().currentBestDistance) + 1)));
}

// A finger that went down on the pause button before the offer opened lifts over it: the pause waits its turn.
TEST_F(Endings, APauseAskedForOverTheOfferWaitsAndTheOffersAnswerStands) {
    for (const bool goOn : {true, false}) {
        SCOPED_TRACE(goOn ? "continue" : "give up");
        startGame(10);
        carryTo(pastTheContinueLine);
        crash();
        game.untilWindow("PayToContinueWindow");
        // Hands the late request straight to the run while the offer is in front. The offer must
        // neither close nor be covered.
        run().processGameEvent(GameEvent::SHOW_OPTIONS_WINDOW);
        EXPECT_EQ(game.windowName(), "PayToContinueWindow");
        game.press(goOn ? "continueBtn" : "giveUpBtn");
        // Whichever answer is given, the pause comes next, and only closing it leads on to what
        // was chosen: play, or the game-over window.
        game.untilWindow("OptionsWindow");
        EXPECT_FALSE(KelvEngine::getInstance().playing());
        game.press("close_WND");
        game.untilWindow(goOn ? "" : "GameOverWindow");
        EXPECT_EQ(KelvEngine::getInstance().playing(), goOn);
        // Loose joints mark the wreck. A continue brings a vehicle whose joints hold, while giving
        // up leaves the wreck as it is.
        EXPECT_EQ(vehicle().jointsDeactivated(), !goOn);
        game.restart();
    }
}

TEST_F(Endings, GivingUpAfterACrashPaysOnceAndDropsTheOffer) {
    // A wreck is shown for about 180 frames, so a pause of 200 lets the crash's ending fall due
    // behind the pause window, while 0 gives up before that.
    for (const int framesPaused : {0, 200}) {  // before the crash's own ending is due, and after
        startGame(10);
        carryTo(pastTheContinueLine);
        crash();
        game.press("WND_OPTIONS");
        game.wait(framesPaused);
        game.press("_game_over_window");
        game.untilWindow("GameOverWindow");
        // Leaves time for a second ending to arrive. The experience would then be paid twice and
        // no longer match that of one run.
        game.wait(200);
        EXPECT_EQ(driver().xp(), experienceOfRun());

        game.press("RST_LVL");
        EXPECT_EQ(game.windowName(), "");
        game.wait(2);
        game.untilScreen("scr_level");
        // The run began as the tenth game, and restarting the level counts exactly one more.
        EXPECT_EQ(UserData::current().gamesPlayed(), 11);
        // Reads what has reached the store and not the value in memory, which the line above has
        // already checked.
        EXPECT_EQ(Stores::getInstance().flushedData("ZMB.default._gd")["_gp"].integer(), 11)
            << "the count is saved with the change of screen";
        EXPECT_EQ(stats().currencyTotalCollected, 0);
        EXPECT_TRUE(KelvEngine::getInstance().playing());
        game.restart();
    }
}

// Two endings are under way at once: the tank has been empty for 175 of its roughly 190 frames
// when the crash starts another wait. The tank's comes due first, as the text of the offer shows,
// and a continue has to cancel the crash's as well.
TEST_F(Endings, AnEmptyTankAfterACrashLeavesNoSecondEndingBehind) {
    startGame(10);
    carryTo(pastTheContinueLine);
    const double canX = x() + run().terrain()->getNextGassPositionX(toInt32(x()));
    carryTo(canX - 800);
    drainTank();
    game.wait(175);
    crash();
    game.untilWindow("PayToContinueWindow");
    EXPECT_THAT(windowTexts(), Contains("fuel is empty"));
    game.press("continueBtn");
    game.untilWindow("");
    // Longer than the 180 frames a wreck is shown for, so a leftover ending would have opened its
    // window by now.
    game.wait(200);
    EXPECT_EQ(game.windowName(), "");
}

// The driver starts with 100 points of experience, so that a distance below zero, if it were
// charged, would show as a loss.
TEST_F(Endings, ARunThatEndsBehindItsStartCostsNoExperienceAndLeadsToTheGarage) {
    startGame(1, "dm", 100);
    run().moveVehicle(200, -600);
    game.wait(5);
    giveUp();
    game.untilWindow("GameOverWindow");
    EXPECT_THAT(windowTexts(), Contains("+0 xp"));
    EXPECT_EQ(driver().xp(), 100);

    game.press("playBtn");
    game.untilScreen("scr_sps");
    // The cast to a reference throws if the screen is of another type, which fails the test here
    // instead of further on.
    const ALevel* garage = dynamic_cast<ALevelScreen&>(*game.screen()).currentLevel();
    EXPECT_TRUE(garage->visible() && KelvEngine::getInstance().playing()) << "not one of the pickers";
}

TEST_F(Endings, AShorterRunRaisesOnlyItsOwnDriversBest) {
    game.boot();
    // The records are set before the run starts and lie far above the 33000 it will reach, with
    // another driver as their holder.
    track().setDriversBestDistance("bd", 90000);
    track().setVehicleBestDistance("MUSTANG", 90000);
    startGame(9);
    carryTo(pastTheContinueLine);
    crash();
    game.untilWindow("GameOverWindow");  // no offer before the tenth game
    EXPECT_EQ(track().bestDistance(), 90000);
    EXPECT_EQ(track().bestDriverID(), "bd");
    EXPECT_EQ(track().getVehicleBestDistance("MUSTANG"), 90000);
    // The driver of this run had no such record, so his own best is raised even though the track's
    // and the vehicle's stay as they are.
    EXPECT_EQ(track().getDriversBestDistance("dm"), run().milestones().furthest());
    EXPECT_THAT(windowTexts(), Not(Contains(MatchesRegex("\\+[0-9]+ m"))));
}

// The run lifts the driver to level 6 while only level 3 has been rewarded, so levels 4, 5 and 6
// are owed. Two presses pay two of them, and closing the window must not lose the third.
TEST_F(Endings, ALevelUpPaysOneLevelAPressAndKeepsTheRestForNextTime) {
    startGame(1, "dm", 62490);  // just short of level 6
    driver().setLastRewardedLevel(3);
    carryTo(5000);
    giveUp();
    game.untilWindow("PlayerRewardWindow");
    EXPECT_THAT(windowTexts(), IsSupersetOf({"+6% Driver Stats", "collect", "+2"}));
    game.press("collectBtn");
    game.press("collectBtn");
    EXPECT_EQ(gems(), 32);
    EXPECT_EQ(Stores::getInstance().flushedData("_Crc")["_ds"].integer(), 32) << "a kill would lose them";
    game.press("close_WND");
    game.untilWindow("GameOverWindow");

    // The next run is given up at once, yet the window returns for the level still owed and pays 4
    // gems, from 32 to 36.
    game.restart();
    game.startRun();
    giveUp();
    game.press("collectBtn");
    EXPECT_EQ(gems(), 36);
    EXPECT_THAT(windowTexts(), AllOf(Contains("+3"), Not(Contains("collect"))));
    // Nothing is owed any more, so another press must leave the gems alone.
    game.press("collectBtn");
    EXPECT_EQ(gems(), 36);
    EXPECT_EQ(driver().lastRewardedLevel(), 6);
}

class EndingsWithServices : public RunFixture {
protected:
    EndingsWithServices() : RunFixture({.launch = {.services = ServiceMode::Demo}}) {}

    // Answers the top card only, so each card needs a call of its own. It waits for the card to
    // appear, taps where the label stands and gives the answer two frames to take effect.
    void choose(std::string_view label) {
        game.waitUntil("a demo card", [] { return DemoCard::top() != nullptr; });
        game.tap(DemoCard::top()->placeOf(label));
        game.wait(2);
    }
    // Accepts the post and closes the notice that reports it, which brings back the window the
    // share was started from. The player must already be logged in.
    void post() {
        choose("Post");
        game.untilWindow("NotificationWindow");
        game.press("close_WND");
    }
};

TEST_F(EndingsWithServices, SharingALevelAndARecordPaysOnceEach) {
    startGame(5, "dm", 22000);  // level 3
    driver().setLastRewardedLevel(3);
    std::vector<std::string> events;
    // Listening begins after startGame, so the list holds only what the rest of this run sends.
    Tracker::getInstance()->sent.add(this, [&](const AnalyticsEvent& event) {
        events.push_back(event.category + "/" + event.action + "/" + event.label.value_or(""));
    });
    carryTo(63000);
    giveUp();
    game.press("collectBtn");
    EXPECT_THAT(events, ElementsAre("driverLevelUp/Mason/3", fmt::format("gameOver/lvl_06+MUSTANG/{}",
                                                                         toInt32(stats().distanceTraveledInMeters()))));
    // With the level paid, the same button now shares it. This press leads to the log-in window,
    // whose action button brings up the card.
    game.press("collectBtn");
    game.press("action");
    choose("Log in");
    post();
    game.untilWindow("PlayerRewardWindow");
    // The 20 gems from the start, 2 for the level and 3 for sharing it.
    EXPECT_EQ(gems(), 20 + 2 + 3);
    EXPECT_EQ(game.findButton("collectBtn"), nullptr);
    EXPECT_THAT(readFile(game.dataFolder() + "/demo-posts/post-1.txt"),
                StartsWith("Mason (4)\nMy driver Mason reached level 4"));
    game.press("close_WND");
    game.untilWindow("GameOverWindow");

    const int before = coins();
    game.press("sharePhotoEvnt");
    // No log-in card comes this time, because the first share has already logged the player in.
    post();
    game.untilWindow("GameOverWindow");
    EXPECT_EQ(coins() - before, stats().currencyTotalCollected / 4);
    // The button goes once the photo is shared, so the quarter of the run's coins cannot be paid
    // again.
    EXPECT_EQ(game.findButton("sharePhotoEvnt"), nullptr);
    EXPECT_EQ(Bitmap::decode(readFile(game.dataFolder() + "/demo-posts/post-1.jpg"), "the post").width(), 1280);
}

// The answer to a post arrives while another window of the game-over window is in front of the busy notice: the
// level-up window, which opens as the window settles, or the bonus offer that a second finger chose with the share.
TEST_F(EndingsWithServices, APostAnsweredBehindAnotherWindowClosesOnlyItsBusyNotice) {
    for (const bool secondFinger : {false, true}) {
        SCOPED_TRACE(secondFinger ? "the bonus offer" : "the level-up window");
        startGame(4, "dm", 1499);  // one point short of level 2
        driver().setLastRewardedLevel(1);
        game.keyDown(Key::Right);
        game.waitUntil(
            "the game over", [&] { return game.windowName() == "GameOverWindow"; }, 3000);
        game.keyUp(Key::Right);
        // Called on the spot to give the share button's place. The second pass first clears the
        // level-up away so that the game-over window is in front; the first pass never uses the
        // empty point.
        const Point share = [&] {
            if (!secondFinger) return Point{};
            game.waitUntil("the level-up", [&] { return game.windowName() == "PlayerRewardWindow"; });
            game.press("collectBtn");
            game.press("close_WND");
            game.untilWindow("GameOverWindow");
            return game.findButton(AnimatedPhotoShare::SHARE_PHOTO)->boundsIn(Stage::getInstance()).center();
        }();
        if (secondFinger) {
            const Point offer = game.findButton("buyBonus")->boundsIn(Stage::getInstance()).center();
            // Both fingers are down before either lifts. Lifting the first alone would open its
            // window over the other button, and the offer could no longer be chosen.
            game.touchDown(share, 0);
            game.touchDown(offer, 1);
            game.wait(2);
            game.touchUp(share, 0);
            game.touchUp(offer, 1);
        } else {
            const Weak<ExternalWindow> gameOver = game.window();
            game.event(AnimatedPhotoShare::SHARE_PHOTO);  // as the window opens, before the level-up
            // Once the game-over window has settled, the level-up is due, but the log-in window is
            // in front and makes it wait.
            game.waitUntil("the level-up to wait", [&] { return !gameOver->animating(); });
        }
        game.untilWindow("SocialFacebookLoginWindow");
        game.press("action");
        choose("Log in");
        const char* competitor = secondFinger ? "DriverBonusPurchaseWindow" : "PlayerRewardWindow";
        game.untilWindow(competitor);
        // Refusing the post is the answer that arrives while the competing window covers the busy
        // notice.
        choose("Cancel");
        game.wait(30);
        ASSERT_EQ(game.windowName(), competitor) << "the answer closed the wrong window";

        const int gemsBefore = gems();
        if (!secondFinger) game.press("collectBtn");
        // The level-up window must still work and pay its 2 gems; the bonus offer is only closed,
        // so nothing changes.
        EXPECT_EQ(gems() - gemsBefore, secondFinger ? 0 : 2);
        game.press("close_WND");
        game.untilWindow("NotificationWindow");
        EXPECT_THAT(windowTexts(), Contains("Post failed, you may try again."));
        game.press("close_WND");
        game.untilWindow("GameOverWindow");
        game.wait(60);
        EXPECT_EQ(game.windowName(), "GameOverWindow") << "nothing waits behind it";
        EXPECT_NE(game.findButton(AnimatedPhotoShare::SHARE_PHOTO), nullptr) << "and the photo may be shared again";
        game.restart();
    }
}

// A new best in the twelfth game: the advert and the rating prompt show over the game-over window as the level-up
// window opens under them. Answering them closes no window.
TEST_F(EndingsWithServices, TheRatingPromptAndTheAdvertLeaveTheLevelUpWindowItsGems) {
    startGame(12, "dm", 1499);
    driver().setLastRewardedLevel(1);
    std::vector<std::string> events;
    Tracker::getInstance()->sent.add(this, [&](const AnalyticsEvent& event) { events.push_back(event.category); });
    carryTo(5000);
    giveUp();
    game.waitUntil("the level-up", [&] { return game.windowName() == "PlayerRewardWindow"; });
    std::vector<std::string> cards;
    // Each look comes after 30 frames, which gives the next card time to show. The loop ends when
    // such a wait brings none, and the check below accepts the cards in either order.
    for (game.wait(30); DemoCard::top(); game.wait(30)) {
        cards.push_back(DemoCard::top()->title());
        choose(cards.back() == "Rate game" ? "Later" : "Close");
    }
    EXPECT_THAT(cards, UnorderedElementsAre("Rate game", "Advert"));
    // The level-up window must have stayed open under the cards, with its reward still to be
    // collected.
    game.untilWindow("PlayerRewardWindow");
    game.press("collectBtn");
    EXPECT_EQ(gems(), 20 + 2);
    game.press("close_WND");
    game.untilWindow("GameOverWindow");
    EXPECT_THAT(events, Contains("ratePromptAction"));
}

// The fifth and sixth games are the two sides of the limit: after the same 120 frames only the
// sixth has a card.
TEST_F(EndingsWithServices, AnAdvertFollowsFromTheSixthGameOn) {
    for (const int nth : {5, 6}) {
        startGame(nth);
        giveUp();
        game.wait(120);
        EXPECT_EQ(DemoCard::top() != nullptr, nth == 6);
        game.restart();
    }
}

}  // namespace
}  // namespace trx
