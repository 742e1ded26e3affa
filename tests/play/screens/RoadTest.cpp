/*
 * Follows the player's way from the title through the two pickers and the garage into a run and
 * back. Besides the screens and their buttons, the tests watch what lies behind them: which
 * textures have a GPU handle, which draw states are used, which analytics events are sent and
 * whether the scene is playing. Many tests act in the middle of a move and then wait for it to
 * end, to show that the screen still arrives in one well-defined state.
 */
#include "Menus.hpp"
#include "game/display/ui/upgrade/UpgradeInfoButton.hpp"
#include "game/gameData/Currency.hpp"
#include "game/gameData/UserData.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/gameSetup/levels/LevelSettings.hpp"
#include "game/gameSetup/vehicles/VehiclePresets.hpp"
#include "game/level/LevelEvents.hpp"
#include "game/level/VehiclePickLevel.hpp"
#include "game/objects/terrain/QuarterCosineTerrainSettings.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/screen/ScreenNavID.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/ShaderProgram.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/runtime/Device.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/runtime/Settings.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <thread>

namespace trx {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Road = MenusTest;

TEST_F(Road, LeadsANewPlayerFromTheTitleIntoARunWithNoWayBack) {
    EXPECT_TRUE(game.findButton("play")->ishighLighting());
    // This point lies on the title picture, and touching it must not start the game.
    game.tap({426, 50});
    game.wait(60);
    EXPECT_EQ(game.screenName(), "scr_menu");

    // The finger stays down until the set-up screen has come, so the touch alone must lead there.
    // Its release, close to the left card, must not count as a choice on the new screen, which the
    // check of the state below would show.
    game.touchDown({200, 200});
    game.untilScreen("scr_sps");
    game.touchUp({200, 200});
    const double stagePixels = Stage::getInstance().viewport().width;
    const auto pictureWidth = [&] { return setUp().levelScreenShot()->texture()->nativeWidth(); };
    for (const auto state : {SetUpScreen::LEVEL_PICK_STATE, SetUpScreen::VEHICLE_PICK_STATE}) {
        EXPECT_EQ(setUp().currentState(), state);
        EXPECT_FALSE(playing() || setUp().currentLevel()->visible() || offers("back") || offers("play"));
        // Half the viewport, rounded: a viewport 427 wide gives 213.5 and so a picture 214 wide.
        EXPECT_EQ(pictureWidth(), std::round(stagePixels / 2)) << "the blurred scene's picture, as sharp as its blur";
        game.tap(middleCard);
        if (state == SetUpScreen::VEHICLE_PICK_STATE) {
            EXPECT_EQ(pictureWidth(), stagePixels) << "drawn again for the way to the sharp garage";
        }
        finishMove();
    }
    EXPECT_TRUE(playing() && setUp().currentLevel()->visible());
    // In the garage the live scene takes over, so the picture that stood in for it must be gone.
    EXPECT_FALSE(setUp().levelScreenShot() || offers("back"));

    game.press("play");
    game.untilScreen("scr_level");
    // Matches the whole list, so the walk may send no event beyond these two. The first ends in a
    // space because its label is empty.
    EXPECT_THAT(tracked, ElementsAre("startClick 1 ", "levelStart lvl_06+MUSTANG " + player().currentDriverID()));
}

TEST_F(Road, HoldsTheLargePicturesOfTheScreenThatItShowsAndNoneOfTheOneItLeft) {
    UserData::current().setGamesPlayed(3);  // so that the garage offers the way back to the pickers
    // The track picker's cards are too few at this scale to be read on demand.
    const Texture& vehicleCards = AAssets::getAtlas("vehicleCards")->texture();
    const Texture& garage = *AAssets::getTexture("garage_bg");
    const Texture& track = AAssets::getAtlas("level")->texture();
    const Texture& fireball = AAssets::getAtlas("blasts")->texture();
    // A handle of 0 means that the texture is not on the GPU. The Texture objects themselves stay
    // the same while their handles come and go, so the references above serve for the whole test.
    // The order is vehicle cards, garage, track, fireball.
    const auto holds = [&] {
        return std::vector{vehicleCards.handle() != 0, garage.handle() != 0, track.handle() != 0,
                           fireball.handle() != 0};
    };
    // The title reads what its Play leads to, and sends it to the GPU before Play is pressed.
    for (int frame = 0; frame < 2000 && garage.handle() == 0; ++frame) {
        // Each try gives real time as well as a step of the game. If 2000 tries are not enough,
        // the loop gives up and the expectation after it fails on the garage.
        game.wait();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_THAT(holds(), ElementsAre(false, true, true, false)) << "the title";

    game.press("play");
    game.untilScreen("scr_sps");
    finishMove();
    EXPECT_THAT(holds(), ElementsAre(false, true, true, false)) << "the track picker, over the garage";
    chooseMiddleCard();
    EXPECT_THAT(holds(), ElementsAre(true, true, true, false)) << "the vehicle picker";
    chooseMiddleCard();
    EXPECT_THAT(holds(), ElementsAre(false, true, true, false)) << "the garage, once the picker has gone";
    game.press("back");
    finishMove();
    EXPECT_THAT(holds(), ElementsAre(true, true, true, false)) << "the vehicle picker again";
    chooseMiddleCard();

    game.press("play");
    game.untilScreen("scr_level");
    // Gives the screen that was left time to let go of its textures before they are counted.
    game.wait(2);
    EXPECT_THAT(holds(), ElementsAre(false, false, true, false)) << "a run, until a crash shows a fireball";
}

TEST_F(Road, HoldsTheSurfaceOfTheTrackThatItShowsAndNoneOfTheOthers) {
    // Asked for here, and let go again by the screens that follow, since none of them draws them.
    std::map<std::string, const Texture*> surfaces;
    // Keyed by name, so tracks that share a surface count once.
    for (const LevelSettings* level : LevelPresets::getCachedLevelsInArray()) {
        const std::string& name = level->terrainSettings()->baseSurfaceTextureName;
        surfaces.emplace(name, AAssets::getTexture(name));
    }
    // With only two surfaces, the limit of two at the end would hold whatever the run kept.
    ASSERT_GE(surfaces.size(), 3U);
    const auto held = [&] {
        std::vector<std::string> names;
        for (const auto& [name, texture] : surfaces) {
            if (texture->handle() != 0) names.push_back(name);
        }
        return names;
    };
    // The title draws a landscape of its own, so what it holds is noted here to be excused later
    // on.
    const std::vector<std::string> onTheTitle = held();

    walkToTheGarage();
    game.press("play");
    game.untilScreen("scr_level");
    game.wait(2);
    const std::string& own =
        LevelPresets::getLevelSettings(player().currentLevelID())->terrainSettings()->baseSurfaceTextureName;
    const std::vector<std::string> inTheRun = held();
    EXPECT_THAT(inTheRun, Contains(own));
    // A run may hold its own surface and one left from the title, but nothing that was loaded on
    // the way. If the title showed the same surface as the run, one is enough.
    for (const std::string& name : inTheRun) {
        EXPECT_TRUE(name == own || std::ranges::count(onTheTitle, name) == 1) << name << " is held by a run elsewhere";
    }
    EXPECT_LE(inTheRun.size(), 2U);
}

TEST_F(Road, ComesBackFromARunToAGarageThatKeepsTheLandscapeForTheNextRun) {
    walkToTheGarage();
    // The landscape is looked up before the run, and the same textures are examined after it, so
    // the handles tell whether they are there for the next run.
    const auto& landscape = *LevelPresets::getLevelSettings(player().currentLevelID())->terrainSettings();
    const Texture& sky = *AAssets::getTexture(landscape.skyTexture);
    const Texture& ground = *AAssets::getTexture(landscape.baseTerrainTextureName);
    const Texture& surface = *AAssets::getTexture(landscape.baseSurfaceTextureName);
    const Texture& garage = *AAssets::getTexture("garage_bg");

    game.press("play");
    game.untilScreen("scr_level");
    // Ends the run by event, without having to crash; the next event then takes the way that leads
    // to the garage and not to the title.
    game.event(LevelEvents::GAME_OVER_WINDOW);
    game.wait(60);
    game.event(ScreenNavID::CHANGE_SCREEN, LevelEvents::toGarage());
    game.untilScreen("scr_sps");
    game.wait(2);
    EXPECT_EQ(setUp().currentState(), SetUpScreen::GARAGE_STATE);
    EXPECT_NE(garage.handle(), 0U);
    EXPECT_NE(sky.handle(), 0U) << "not drawn in the garage, but its Play leads to a run on the same track";
    EXPECT_NE(ground.handle(), 0U);
    EXPECT_NE(surface.handle(), 0U);
}

// Each state that the list of common ones lacks makes a first game's screen change wait for the driver's compiler.
TEST_F(Road, DrawsTheWayFromTheTitleToGameOverOnlyWithStatesThatTheSplashReadies) {
    Renderer& renderer = Renderer::getInstance();
    // Recording has to be on before the title is drawn again, or the states that only the title
    // uses would be missed.
    renderer.recordDrawStates(true);
    FrameLoop::getInstance().requestPicture();  // the title at rest, drawn again in full
    game.wait();
    walkToTheGarage();
    game.press("play");
    game.untilScreen("scr_level");
    game.wait(60);
    game.press("WND_OPTIONS");
    game.wait(60);
    game.event(LevelEvents::GAME_OVER_WINDOW);
    game.wait(60);
    game.event(ScreenNavID::CHANGE_SCREEN, LevelEvents::toGarage());
    game.untilScreen("scr_sps");
    game.wait(60);
    renderer.recordDrawStates(false);

    const std::vector<DrawState> common = renderer.commonDrawStates();
    // Guards both ends: a recording that caught next to nothing would pass the loop below, and so
    // would a list padded with states that the game does not use. With 20 common states, at least
    // 10 must turn up.
    EXPECT_GE(renderer.recordedDrawStates().size(), common.size() / 2);
    for (const DrawState& state : renderer.recordedDrawStates()) {
        // Serves only the failure message; a state without a texture prints the default shape and
        // is marked as untextured.
        const TextureShape shape = state.sampled.value_or(TextureShape{});
        EXPECT_THAT(common, Contains(state))
            << state.program->name() << ", blend " << static_cast<int>(state.blend)
            << (state.intoTexture ? " into a texture" : " into the window") << (state.sampled ? "" : ", untextured")
            << ", sides of two " << shape.powerOfTwoWidth << shape.powerOfTwoHeight << ", repeats " << shape.repeats;
    }
}

TEST_F(Road, KeepsTheChoicesOverARestartAndWalksBackToTheTitle) {
    // Both cards to the right are unlocked first, since a tap on a locked one would open the
    // buying window instead of moving on.
    LevelData::getCachedLevelData("lvl_01").setLocked(false);
    VehiclePresets::getVehicleProperties("MUSTANG_GOLD")->setPriceLocked(false);
    enter(SetUpScreen::LEVEL_PICK_STATE);
    // The first pass chooses the track and so leads to the vehicle picker, where the second pass
    // does the same.
    for (int picker = 0; picker < 2; ++picker) {
        scrollTo(rightCard);
        chooseMiddleCard();
    }

    game.restart();
    game.boot();
    // The unlocked vehicle must have been saved along with the choice, because a locked one would
    // turn this entry away to the track picker.
    enter(SetUpScreen::GARAGE_STATE);
    EXPECT_EQ(dynamic_cast<VehiclePickLevel&>(*setUp().currentLevel()).currentDisplayedVehicleID(), "MUSTANG_GOLD");
    EXPECT_EQ(setUp().levelPicker().current().id, "lvl_01");
    for (const auto state : {SetUpScreen::VEHICLE_PICK_STATE, SetUpScreen::LEVEL_PICK_STATE}) {
        game.press("back");
        finishMove();
        EXPECT_EQ(setUp().currentState(), state);
        // Sharing is offered beside the vehicles but not beside the tracks.
        EXPECT_EQ(offers("OGRAPH_SHARE_WND"), state == SetUpScreen::VEHICLE_PICK_STATE);
        EXPECT_FALSE(playing());
    }
    game.press("back");
    game.untilScreen(ScreenNavID::SCREEN_MAIN_MENU);
    EXPECT_TRUE(playing() && offers("play"));
}

TEST_F(Road, ALockedVehicleIsNoWayIntoTheGarage) {
    player().setCurrentVehicleID("BUGGY");
    // Asks for the garage directly. The screen must check the lock itself and start at the track
    // picker, or a player could drive a vehicle that was not bought.
    enter(SetUpScreen::GARAGE_STATE);
    EXPECT_EQ(setUp().currentState(), SetUpScreen::LEVEL_PICK_STATE);
}

TEST_F(Road, NothingInterruptsTheMoveOutOfTheGarage) {
    enter(SetUpScreen::GARAGE_STATE);
    // Noted before the move, while the button can still be found; the tap below goes to where it
    // was.
    const Point play = game.findButton("play")->bounds().center();
    game.press("back");
    game.tap(play);
    game.tap(middleCard);
    // The handlers are called directly as well, because hiding the buttons alone would not stop a
    // call that is already on its way.
    setUp().onPlayBtnPressed();
    setUp().onBackBtnPressed();
    finishMove();
    // Leaves time for a late screen change or window to show itself after the move.
    game.wait(90);
    EXPECT_EQ(game.screenName(), "scr_sps");
    EXPECT_EQ(game.windowName(), "");
    EXPECT_EQ(setUp().currentState(), SetUpScreen::VEHICLE_PICK_STATE);
}

TEST_F(Road, AFingerHeldOnTheBackButtonDoesNothingOnceTheRunHasBegun) {
    enter(SetUpScreen::GARAGE_STATE);
    const Point back = game.findButton("back")->bounds().center();
    // A second finger, with its own id, so that pressing play does not lift it. Its release comes
    // after the button's screen has gone and must not take the player out of the run.
    game.touchDown(back, 1);
    game.press("play");
    game.untilScreen("scr_level");
    game.touchUp(back, 1);
    game.wait(90);
    EXPECT_EQ(game.screenName(), "scr_level");
}

TEST_F(Road, TheMoveIntoTheGarageEndsInTimeWithoutAPicture) {
    enter(SetUpScreen::VEHICLE_PICK_STATE);
    // Takes away the picture that the move would otherwise show. The move must still run by the
    // clock: under way after 50, over after 65.
    setUp().disposeLevelScreenShot();
    game.tap(middleCard);
    game.wait(50);
    EXPECT_TRUE(setUp().animating());
    game.wait(15);
    EXPECT_EQ(setUp().currentState(), SetUpScreen::GARAGE_STATE);
}

TEST_F(Road, AWindowOpenedDuringAMoveLeavesTheSceneAsTheNewStateWantsIt) {
    // The move runs on to its end beneath the open window, which keeps the scene paused. Only
    // closing the window shows whether the scene follows the state that the screen has reached or
    // the one it had when the window opened.
    const auto sitOutTheMoveInTheOptions = [&] {
        game.press("WND_OPTIONS");
        finishMove();
        EXPECT_FALSE(playing());
        game.press("close_WND");
        game.untilWindow("");
    };
    enter(SetUpScreen::VEHICLE_PICK_STATE);
    game.tap(middleCard);
    sitOutTheMoveInTheOptions();
    EXPECT_TRUE(playing());
    // The opposite way: from a garage that plays back to a picker, where closing the window must
    // not set the scene going.
    game.press("back");
    sitOutTheMoveInTheOptions();
    EXPECT_FALSE(playing());
}

TEST_F(Road, VideosAreOfferedInTheGarageGemsFirstAndPayOnce) {
    UserData::current().setCollectVideoGems(1);
    UserData::current().setCollectVideoCoins(2);
    const Currency& wallet = Currency::getInstance();
    const int coins = wallet.coins();
    const int gems = wallet.diamonds();
    game.wait(90);  // for the first video to load
    enter(SetUpScreen::VEHICLE_PICK_STATE, 8);
    EXPECT_FALSE(offers("videoGems") || offers("videoCoins"));
    chooseMiddleCard();
    // Coins have to wait while gems are on offer.
    EXPECT_FALSE(offers("videoCoins"));

    game.press("videoGems");
    game.waitUntil("the reward", [&] { return wallet.diamonds() != gems; });
    game.untilWindow("");
    // The wait for the reward ends with the first change, so this leaves time for a second
    // payment. One payment makes gems + 2; two would make gems + 4.
    game.wait(60);
    EXPECT_EQ(wallet.diamonds(), gems + 2);
    EXPECT_EQ(wallet.coins(), coins);
    EXPECT_TRUE(offers("videoCoins") && !offers("videoGems"));
}

// Each in the game before the one that changes it, and in that one. From the second game the garage has upgrade
// buttons, which slide in on its entry until the third.
TEST_F(Road, TheSetUpScreenOffersMoreAsGamesArePlayed) {
    UserData::current().setCollectVideoGems(1);
    game.wait(90);  // for the first video to load
    const struct {
        int games;
        bool playPulses, back, upgradesSlideIn, video;
    } cases[] = {{0, true, false, false, false}, {1, false, true, false, false}, {2, false, true, true, false},
                 {3, false, true, false, false}, {7, false, true, false, false}, {8, false, true, false, true}};
    for (const auto& [games, playPulses, back, upgradesSlideIn, video] : cases) {
        SCOPED_TRACE(fmt::format("{} games", games));
        // The number of games is stored before the screen is entered, so every case sees a screen
        // made for its own number. The interesting steps are 0 to 1 for the back button, 2 to 3
        // for the sliding and 7 to 8 for the video.
        enter(SetUpScreen::GARAGE_STATE, games);
        ASSERT_EQ(setUp().currentState(), SetUpScreen::GARAGE_STATE);
        EXPECT_EQ(game.findButton("play")->ishighLighting(), playPulses);
        EXPECT_EQ(offers("back"), back);
        EXPECT_EQ(offers("videoGems"), video);

        const auto upgradeHeights = [&] {
            std::vector<double> heights;
            for (DisplayObject* child : setUp().currentLevel()->children()) {
                if (dynamic_cast<UpgradeInfoButton*>(child)) heights.push_back(child->y());
            }
            return heights;
        };
        // Read before the long wait, while buttons that slide in are still away from their rest.
        const std::vector<double> onEntry = upgradeHeights();
        game.wait(240);
        ASSERT_EQ(onEntry.size(), games >= 2 ? 5U : 0U);
        // Without upgrade buttons both lists are empty and therefore equal, which counts as no
        // sliding.
        EXPECT_EQ(upgradeHeights() != onEntry, upgradesSlideIn);

        // Goes back to the title, so that the next case enters the set-up screen anew instead of
        // finding it already open.
        game.event(ScreenNavID::CHANGE_SCREEN, Value::map({{ScreenNavID::SCREEN_KEY, ScreenNavID::SCREEN_MAIN_MENU}}));
        game.untilScreen(ScreenNavID::SCREEN_MAIN_MENU);
    }

    // The title's play button pulses for a player who has not played, for as long as the game runs.
    UserData::current().setGamesPlayed(1);
    game.restart();
    game.boot();
    EXPECT_FALSE(game.findButton("play")->ishighLighting());
}

TEST_F(Road, TheTitlesButtonsOpenTheirWindows) {
    game.wait(60);  // until the connection is known
    constexpr std::pair<const char*, const char*> doors[] = {
        {"WND_OPTIONS", "OptionsMainMenuWindow"}, {"WND_CREDITS", "CreditsWindow"}, {"SHOP_WND", "ShopViewWindow"},
        {"_FB", "SocialFacebookLoginWindow"},     {"share", "PhotoShareWindow"},
    };
    for (const auto& [button, window] : doors) {
        game.press(button);
        game.untilWindow(window);
        // Closes by event, so the loop needs no close button of a particular name in these
        // windows. The wait that follows keeps the next press from meeting a window that is still
        // open.
        game.event("close_WND");
        game.untilWindow("");
    }
    EXPECT_THAT(tracked, Contains("shopOpened MainScreen coinsTab"));
}

TEST_F(Road, LinksOpenTheMakersPagesAndTheSoundButtonSteps) {
    Settings::getInstance().links.messages = "https://messages.example";
    Settings::getInstance().links.videos = "https://videos.example";
    std::vector<std::string> opened;
    // Catches the links as they are opened, in the order of the presses. The listener writes into
    // a local list, so it must not be called after this test.
    Device::getInstance().linkOpened.add(this, [&](const std::string& link) { opened.push_back(link); });
    game.press("_TW");
    game.press("WND_CREDITS");
    game.untilWindow("CreditsWindow");
    game.press("credits_youtube");
    EXPECT_THAT(opened, ElementsAre("https://messages.example", "https://videos.example"));

    game.press("close_WND");
    game.press("WND_OPTIONS");
    game.untilWindow("OptionsMainMenuWindow");
    // One press takes the sound a single step on, to music off.
    game.press("sound");
    EXPECT_EQ(KelvEngine::getInstance().soundControlState(), KelvEngine::MUSIC_OFF);
}

TEST_F(Road, APlateGivenForEveryStateKeepsItsSizeWhenPressedAndALonePlateShrinks) {
    const auto expectPressedScale = [&](std::initializer_list<std::pair<const char*, double>> buttons) {
        for (const auto& [id, scale] : buttons) {
            SCOPED_TRACE(id);
            const Button* button = game.findButton(id);
            // Leaves only the lambda, not the test: a missing button skips the rest of its own
            // list, and the options window is still examined.
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->scaleWhenDown(), scale);
        }
    };
    // A scale of 0.9 draws a plate 100 wide as 90 while it is pressed; 1 leaves it as it is.
    expectPressedScale({{"play", 1}, {"WND_OPTIONS", 0.9}, {"share", 0.9}, {"SHOP_WND", 0.9}, {"WND_CREDITS", 0.9}});
    game.press("WND_OPTIONS");
    game.untilWindow("OptionsMainMenuWindow");
    expectPressedScale({{"close_WND", 1}, {"sound", 1}});
}

}  // namespace
}  // namespace trx
