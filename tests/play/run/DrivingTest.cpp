/*
 * Plays runs and checks what the player gets from them: coins, experience, records, hints, the
 * turbo and sound. The tests start a run and bring the vehicle where they need it by driveUntil(),
 * carryTo() or moveVehicle(); a run that is played out ends by a crash or by giving up. The two
 * that check the payout copy the run's stats at the game-over window, then restart the game and
 * compare them with what the save brings back. The last two step a ComboMessage by hand, with no
 * run.
 */
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/hud/ComboMessage.hpp"
#include "game/gameSetup/experience/DriverExperienceFunction.hpp"
#include "game/level/run/TiltHints.hpp"
#include "game/objects/terrain/QuarterCosineTerrain.hpp"
#include "game/objects/vehicle/parts/GasDetector.hpp"
#include "kelve/KelvEngine.hpp"
#include "kelve/screen/ScreenManager.hpp"
#include "platform/audio/SoundManager.hpp"
#include "platform/core/MissingContent.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "play/run/RunFixture.hpp"

#include <fmt/core.h>

#include <utility>

namespace trx {
namespace {

using namespace testing;

constexpr Point brakePedal{60, 420};
constexpr Point gasPedal{790, 420};

class Driving : public RunFixture {
protected:
    // Finds the first object of the type, or of a type derived from it, that the run shows. Null
    // means that none is shown, which is what several tests ask.
    template <class T>
    T* shown() const {
        for (DisplayObject* object : shownIn(run())) {
            if (auto* found = dynamic_cast<T*>(object)) return found;
        }
        return nullptr;
    }

    enum class By { keys, fingers };

    /// Keeps the vehicle roughly parallel to the ground, by the arrow keys or with a finger on each pedal.
    void driveUntil(std::string_view what, const std::function<bool()>& arrived, By by = By::keys) {
        struct Pedal {
            Key key;
            Point place;
            int finger;
            bool down = false;
        };
        Pedal gas{Key::Right, gasPedal, 1}, brake{Key::Left, brakePedal, 2};
        // steer() asks for a state at each call, so a finger is put down or lifted only when that
        // state changes; otherwise one long press would become a row of touches. Keys are sent
        // each time.
        const auto hold = [&](Pedal& pedal, bool down) {
            if (by == By::keys) {
                down ? game.keyDown(pedal.key) : game.keyUp(pedal.key);
            } else if (std::exchange(pedal.down, down) != down) {
                down ? game.touchDown(pedal.place, pedal.finger) : game.touchUp(pedal.place, pedal.finger);
            }
        };
        const QuarterCosineTerrainGen& ground = run().terrain()->getTerrainGenenerator();
        const auto steer = [&] {
            const bool grounded = vehicle().wheel1OnGround() || vehicle().wheel2OnGround();
            // In the air it looks at the ground where the vehicle is about to come down: at a
            // speed of 1000 that is 400 ahead.
            const double ahead = x() + (grounded ? 0 : vehicle().objectVelocity().x * 0.4);
            // Y grows downwards, so ground that falls to the right has a positive slope and a
            // raised nose is a negative rotation. On flat ground with a rotation of -0.5, noseUp
            // is 0.5.
            const double slope = std::atan2(ground.getY(ahead + 50) - ground.getY(ahead - 50), 100);
            const double noseUp = slope - vehicle().vehicleRotation();
            // On the wheels, a noseUp of 0.5 lies between 0.45 and 0.8 and the vehicle coasts. In
            // the air the same 0.5 is over 0.2, and the brake turns the nose down; below -0.2 the
            // gas lifts it. The gaps between the limits keep both pedals from being held at once.
            hold(gas, noseUp < (grounded ? 0.45 : -0.2));
            hold(brake, noseUp > (grounded ? 0.8 : 0.2));
            return arrived();
        };
        game.waitUntil(what, steer, 4000);
        hold(gas, false);
        hold(brake, false);
    }
};

TEST_F(Driving, AWholeRunIsPaidOutAndStillThereAfterARestart) {
    startGame(1, "cy", 30000);  // level 4, with two cash bonuses and one for experience
    driver().setLastRewardedLevel(4);
    driveUntil("a fuel can", [&] { return stats().fuelCansCollected == 1; });
    EXPECT_GT(vehicle().fuelTank().fuel(), 0.95 * vehicle().fuelTank().maxVolume());
    // Sets the vehicle down 500 short of the milestone at 20000, or 200 m, so that it crosses it
    // by driving.
    carryTo(19500);
    driveUntil("the milestone", [&] { return run().milestones().next() == 40000; });
    game.wait();
    EXPECT_THAT(hudTexts(), IsSupersetOf({"200m Completed!", "+       2000", "200m / 400m (", "200m)"}));
    EXPECT_THAT(hudTexts(), Not(Contains("New Record!")));

    crash();
    game.wait(175);
    EXPECT_EQ(game.windowName(), "");
    game.untilWindow("GameOverWindow");
    const LevelStats earned = stats();
    const int furthest = run().milestones().furthest();
    // 8 percent, rounded down: 2345 * 8 / 100 = 187. It comes at the run's end, on top of what the
    // run had already collected.
    const int bonus = earned.currencyTotalCollected * 8 / 100;
    const int experience = toInt32(DriverExperienceFunction::_getExperience(earned.distanceTraveled()));
    EXPECT_GT(earned.currencyCoinsCollected, 0);
    EXPECT_GE(earned.currencyBonusCollected, 2000);
    EXPECT_THAT(windowTexts(), IsSupersetOf({fmt::format("{} m", toInt32(earned.distanceTraveledInMeters())),
                                             fmt::format("+{} m", furthest / 100), fmt::format("+{} xp", experience),
                                             std::to_string(earned.currencyCoinsCollected),
                                             std::to_string(earned.currencyBonusCollected + bonus)}));
    EXPECT_EQ(game.findButton("RST_LVL"), nullptr);
    EXPECT_THAT(MissingContent::names(), IsEmpty());

    // The figures were copied beforehand, since the run and its stats go with the old game. From
    // here on they are compared with what the save kept.
    game.restart();
    game.boot();
    EXPECT_EQ(coins(), 1000 + earned.currencyCoinsCollected + earned.currencyBonusCollected + bonus);
    // The driver's bonus adds 4 percent, rounded down: 250 gives 260. The window showed the sum
    // without it.
    EXPECT_EQ(driver().xp(), 30000 + experience * 104 / 100);
    EXPECT_EQ(UserData::current().gamesPlayed(), 1);
    EXPECT_EQ(track().bestDistance(), furthest);
    EXPECT_EQ(track().bestDriverID(), "cy");
    EXPECT_EQ(track().getVehicleBestDistance("MUSTANG"), furthest);

    game.startRun();
    EXPECT_EQ(run().milestones().next(), 40000) << "a milestone pays once in a track's life";
    carryTo(furthest + 3000);
    EXPECT_THAT(hudTexts(), Contains("New Record!"));
}

TEST_F(Driving, TwoFingersHoldThePedalsWhereverTheySlide) {
    startGame(1);
    game.touchDown(gasPedal, 1);
    game.touchMove({400, 200}, 1);
    game.wait(90);
    EXPECT_GT(x(), 700);
    EXPECT_EQ(vehicle().drivingState(), Vehicle::CTRL_STATE_DRIVE_FRONT);

    // A press here counts as the brake, though it is far above the pedal. Finger 1 then lets the
    // gas go from the place to which it slid.
    game.touchDown({100, 60}, 2);  // on the fuel gauge
    game.touchUp({400, 200}, 1);
    game.wait(2);
    EXPECT_EQ(vehicle().drivingState(), Vehicle::CTRL_STATE_DRIVE_BACK);

    // The fingers change over without a gap: 1 is on the brake before 2 leaves it, so lifting 2
    // must not end the braking.
    game.touchDown(brakePedal, 1);
    game.touchUp({100, 60}, 2);
    game.wait(2);
    EXPECT_EQ(vehicle().drivingState(), Vehicle::CTRL_STATE_DRIVE_BACK) << "one finger is still on the brake";

    // A pedal that is let go under the pause window does not stick.
    game.event("WND_OPTIONS");
    game.touchUp(brakePedal, 1);
    game.press("soundBtn");
    EXPECT_EQ(KelvEngine::getInstance().soundControlState(), 1);
    game.press("close_WND");
    game.untilWindow("");
    game.wait(2);
    EXPECT_EQ(vehicle().drivingState(), Vehicle::CTRL_STATE_NOT_DRIVING);
}

TEST_F(Driving, ARunDrivenByTwoFingersCollectsCoinsAndACanAndIsPaid) {
    startGame(1);
    driveUntil(
        "a fuel can", [&] { return stats().fuelCansCollected == 1; }, By::fingers);
    EXPECT_GT(vehicle().fuelTank().fuel(), 0.95 * vehicle().fuelTank().maxVolume());
    EXPECT_GT(stats().currencyCoinsCollected, 0);
    // Coins are paid as they are collected, so the balance is right before the run has ended.
    EXPECT_EQ(coins(), 1000 + stats().currencyTotalCollected);
    game.wait(2);
    EXPECT_EQ(vehicle().drivingState(), Vehicle::CTRL_STATE_NOT_DRIVING) << "both fingers are lifted";

    giveUp();
    game.untilWindow("GameOverWindow");
    const LevelStats earned = stats();
    const int experience = toInt32(DriverExperienceFunction::_getExperience(earned.distanceTraveled()));
    const int furthest = run().milestones().furthest();
    game.restart();
    game.boot();
    // Coins and experience come back just as earned here, without the 8 and 4 percent that `cy`
    // adds in the first test.
    EXPECT_EQ(coins(), 1000 + earned.currencyTotalCollected);
    EXPECT_EQ(driver().xp(), experience);
    EXPECT_EQ(track().bestDistance(), furthest);
}

TEST_F(Driving, StuntsPayAndChargeTheTurboWhichItsButtonFires) {
    startGame(6);
    const int before = coins();
    const double charge = run().turboMode()._currentBonus;
    // Raised by 20000, the vehicle falls long enough to turn over; with the gas held in the air
    // its nose goes up and back, hence a back flip.
    run().moveVehicle(x(), -20000);
    game.touchDown(gasPedal);
    game.waitUntil(
        "a flip", [&] { return stats().currencyBonusCollected >= 500; }, 400);
    game.touchUp(gasPedal);
    EXPECT_THAT(hudTexts(), IsSupersetOf({"1x back flip<br>", "+       500"}));
    EXPECT_THAT(hudTexts(), Contains(EndsWith("x AIR<br>")));
    EXPECT_EQ(coins() - before, stats().currencyBonusCollected);
    EXPECT_GT(run().turboMode()._currentBonus - charge, 520);
    EXPECT_EQ(game.findButton("turboBtn"), nullptr);

    run().resetVehicle();
    run().turboMode()._addBonus(2500);
    game.press("turboBtn");
    // The turbo is still on after a wait of 290 and off 11 later, so it ends within the last 11 of
    // these 301.
    game.wait(290);
    EXPECT_TRUE(vehicle()._isTurboModeActive());
    EXPECT_EQ(game.findButton("turboBtn"), nullptr);
    game.wait(11);
    EXPECT_FALSE(vehicle()._isTurboModeActive());
}

TEST_F(Driving, BeginnersGetTiltHintsAndATurboOnlyByTheKey) {
    startGame(5);
    run().turboMode()._addBonus(2500);
    game.wait(2);
    EXPECT_EQ(game.findButton("turboBtn"), nullptr);
    game.pressKey(Key::Up);
    EXPECT_TRUE(vehicle()._isTurboModeActive());

    ASSERT_NE(shown<TiltHints>(), nullptr);
    EXPECT_EQ(shownIn(*shown<TiltHints>()).size(), 1u);
    run().moveVehicle(x(), -5000);
    game.keyDown(Key::Right);
    game.waitUntil("the nose to rise", [&] { return vehicle().vehicleRotation() < -1.5; });
    const auto hints = shownIn(*shown<TiltHints>());
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_LT(hints[1]->x(), 200) << "it points to the brake";
}

// Each in the game before the one that changes it, and in that one. This track shows the tilt hints. Every run ends in
// a crash beyond the distance from which a continue may be offered.
TEST_F(Driving, TheHintsTheTurboButtonTheOfferToContinueAndTheRestartComeAndGoWithTheGamesPlayed) {
    // By these rows the hints last up to game 19, the button comes with game 6, and the offer and
    // the restart come with game 10.
    const struct {
        int nth;
        bool hints, turboButton, offer, restart;
    } games[] = {{5, true, false, false, false}, {6, true, true, false, false}, {9, true, true, false, false},
                 {10, true, true, true, true},   {19, true, true, true, true},  {20, false, true, true, true}};
    game.boot();
    driver().setLastRewardedLevel(99);  // no level-up window
    for (const auto& [nth, hints, turboButton, offer, restart] : games) {
        SCOPED_TRACE(fmt::format("game {}", nth));
        // startRun() counts the game, so the counter is set one short: 4 for game 5.
        UserData::current().setGamesPlayed(nth - 1);
        game.startRun();
        ASSERT_EQ(UserData::current().gamesPlayed(), nth);
        game.wait(60);
        EXPECT_EQ(shown<TiltHints>() != nullptr, hints);
        run().turboMode()._addBonus(2500);
        game.wait(2);
        EXPECT_EQ(game.findButton("turboBtn") != nullptr, turboButton);

        carryTo(33000);
        crash();
        // Waits for any window, so that a wrong one fails the next check by its name instead of
        // running out the wait.
        game.waitUntil("the run's end", [&] { return game.window() != nullptr; });
        EXPECT_EQ(game.windowName(), offer ? "PayToContinueWindow" : "GameOverWindow");
        if (game.windowName() == "PayToContinueWindow") game.press("giveUpBtn");
        game.untilWindow("GameOverWindow");
        EXPECT_EQ(game.findButton("RST_LVL") != nullptr, restart);
    }
}

TEST_F(Driving, LowFuelIsAnnouncedAndAFullHudStaysWithinItsDrawCalls) {
    startGame(10);
    EXPECT_EQ(shown<GasDetector>(), nullptr);
    driveUntil("coins", [&] { return stats().coinsCollected > 0; });
    vehicle().fuelTank().consumeFuel(vehicle().fuelTank().fuel() * 0.75);
    run().turboMode()._addBonus(2500);
    game.keyDown(Key::Right);
    game.pressKey(Key::Up);
    game.wait(8);
    ASSERT_NE(shown<GasDetector>(), nullptr);
    EXPECT_THAT(textsIn(*shown<GasDetector>()), ElementsAre(MatchesRegex("[0-9]+m")));

    // The counter runs on, so only the difference counts, and the screenshot draws the frame that
    // is measured.
    const long before = Renderer::getInstance().drawCalls();
    game.screenshot();
    EXPECT_LE(Renderer::getInstance().drawCalls() - before, 25);
}

TEST_F(Driving, TheEngineIsHeardOnlyWhileTheRunPlays) {
    const auto engineHeard = [] {
        for (const char* name : {"engineStay", "engineMove"}) {
            const Sound& sound = *SoundManager::getInstance().getSound(name);
            if (sound.isPlaying() && !sound.mute()) return true;
        }
        return false;
    };
    startGame(10);
    game.keyDown(Key::Right);
    game.wait(30);
    const Sound& moving = *SoundManager::getInstance().getSound("engineMove");
    ASSERT_TRUE(moving.isPlaying());
    EXPECT_TRUE(engineHeard());

    game.press("WND_OPTIONS");
    game.wait(200);
    EXPECT_TRUE(moving.isPlaying()) << "it plays on unheard, so as to go on in step";
    EXPECT_FALSE(engineHeard());
    game.press("close_WND");
    game.untilWindow("");
    EXPECT_TRUE(engineHeard());

    giveUp();
    game.untilWindow("GameOverWindow");
    game.wait(100);
    EXPECT_FALSE(engineHeard());
    game.press("RST_LVL");
    game.untilScreen("scr_level");
    game.wait(30);
    EXPECT_TRUE(engineHeard());
}

TEST_F(Driving, AMessageThatIsHiddenWhileFadingDoesNotSwallowTheNext) {
    game.boot();
    const auto message = make<ComboMessage>();
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) message->_update();
        return textsIn(*message);
    };
    message->_showMessage("first", 10, 20);
    EXPECT_THAT(play(25), UnorderedElementsAre("first", "+       10"));
    message->_hide();
    EXPECT_THAT(play(15), IsEmpty());
    // Without an amount there is no reward text. The message lasts its full time, shown after 250
    // updates and gone by 264, so nothing of the first one's hiding was left to cut it short.
    message->_showMessage("second");
    EXPECT_THAT(play(250), ElementsAre("second"));
    EXPECT_THAT(play(14), IsEmpty());
}

// The reward is one text, "+", seven blanks and the amount, and its coin fills the room that the blanks leave.
TEST_F(Driving, AStuntsCoinStandsInTheBlanksBetweenThePlusAndTheAmount) {
    game.boot();
    for (const int coins : {5, 200, 12345}) {
        SCOPED_TRACE(coins);
        const auto message = make<ComboMessage>();
        message->_showMessage("2x AIR<br>", coins);
        for (int frame = 0; frame < 60; ++frame) message->_update();  // popped in, and still holding

        MTextField* reward = nullptr;
        Image* coin = nullptr;
        for (DisplayObject* object : shownIn(*message)) {
            if (auto* text = dynamic_cast<MTextField*>(object); text && text->_getText().starts_with('+'))
                reward = text;
            // A text draws its letters through an Image of its own, so an image counts as the coin
            // only if its parent is no MTextField.
            if (auto* image = dynamic_cast<Image*>(object); image && !dynamic_cast<MTextField*>(image->parent())) {
                coin = image;
            }
        }
        ASSERT_TRUE(reward && coin);
        EXPECT_EQ(reward->_getText(), "+       " + std::to_string(coins));

        // The columns of the text's picture that hold its white letters, in stage points.
        const Bitmap& picture = *reward->_bitmapData();
        const DisplayObject& shown = *reward->getChildAt(0);
        std::vector<double> inked;
        for (int column = 0; column < picture.width(); ++column) {
            for (int row = 0; row < picture.height(); ++row) {
                if (picture.at(column, row).a < 250 || picture.at(column, row).b < 250) continue;
                // The middle of the column, scaled from the picture's pixels to the text's own
                // units: column 9 of 200 over a width of 100 is 9.5 * 100 / 200 = 4.75.
                // localToGlobal() then takes it to the stage.
                const double along = (column + 0.5) * shown.localBounds().width / picture.width();
                inked.push_back(shown.localToGlobal({along, 0}).x);
                // One white pixel is enough, and leaving here enters each column once and in
                // rising order.
                break;
            }
        }
        ASSERT_FALSE(inked.empty());
        // The widest gap between inked columns is the blanks'.
        std::size_t gap = 0;
        // `gap` is the index of the column before the widest gap. For 10, 11, 40, 41 the steps are
        // 1, 29, 1, so it becomes 1, with the plus ending at 11 and the amount starting at 40.
        for (std::size_t column = 1; column + 1 < inked.size(); ++column) {
            if (inked[column + 1] - inked[column] > inked[gap + 1] - inked[gap]) gap = column;
        }
        const double plusEnd = inked[gap];
        const double amountStart = inked[gap + 1];
        const double coinLeft = coin->localToGlobal({0, 0}).x;
        const double coinRight = coin->localToGlobal({coin->localBounds().width, 0}).x;
        EXPECT_GT(coinLeft, plusEnd);
        EXPECT_LT(coinRight, amountStart);
        EXPECT_GT(coinRight - coinLeft, 0.6 * (amountStart - plusEnd)) << "the coin leaves the room half empty";
        message->dispose();
    }
}

}  // namespace
}  // namespace trx
