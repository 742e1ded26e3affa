/*
 * Drives vehicles frame by frame and checks their speed, rotation, fuel and upgrades, and the
 * camera that follows them. The Driving tests build a vehicle, hold a control for some frames with
 * drive, and then read the rig's bodies or the tank; y grows downwards, and a negative angular
 * velocity lifts the nose. The FollowCamera tests need no vehicle: they set the position and
 * velocity of a Runner by hand and watch how the camera catches up over the steps.
 */
#include "VehicleFixture.hpp"
#include "game/gameData/DriverData.hpp"
#include "game/gameData/UserData.hpp"
#include "game/gameSetup/vehicles/VehicleStats.hpp"
#include "game/objects/vehicle/camera/CameraAnimator.hpp"
#include "game/objects/vehicle/parts/FuelGauge.hpp"
#include "kelve/Game.hpp"
#include "platform/display/Stage.hpp"
#include "platform/scene/Camera.hpp"
#include "support/AllocationCounter.hpp"

namespace trx {
namespace {

using Driving = VehicleFixture;

TEST_F(Driving, TheBrakeLocksBothWheelsAndThenReverses) {
    buildAndSettle();
    drive(gas, 100);
    drive(brake, 5);
    // Exactly 0 means locked, not just slowed; the car itself still slides, which the speed
    // difference at the ground shows.
    EXPECT_EQ(bench->body("wheel1").angularVelocity(), 0);
    EXPECT_EQ(bench->body("wheel2").angularVelocity(), 0);
    EXPECT_LT(vehicle().wheel1EmitterObject().speedDifference(), -200);
    drive(brake, 150);
    EXPECT_LT(vehicle().objectVelocity().x, -100);
}

TEST_F(Driving, InTheAirGasTurnsTheNoseUpAfterARampAndTheBrakeDownAtOnce) {
    bench->build(definition());
    vehicle().moveToPosition(550, -5000);
    const physics::Body& chassis = bench->body("chassis");
    // The frames add up: after 6 the nose still turns down, the 7th reverses that, and by the 20th
    // the full rate of -0.9 is reached. The brake needs a single frame for its full rate.
    drive(gas, 6);
    EXPECT_GT(chassis.angularVelocity(), 0);
    drive(gas, 1);
    EXPECT_LT(chassis.angularVelocity(), 0);
    drive(gas, 13);
    EXPECT_NEAR(chassis.angularVelocity(), -0.9, 1e-9);
    vehicle()._turboMode(true);
    drive(brake, 1);
    EXPECT_DOUBLE_EQ(chassis.angularVelocity(), 0.9 * 1.2);
}

TEST_F(Driving, AHardLandingPressesTheBodiesDownForTwentyFrames) {
    bench->build(definition());
    VehicleTuning tuning;
    VehicleDrive drive(tuning);
    drive.adjustTo(*definition());
    physics::Body& head = bench->body("Max_Head");
    // The space isn't stepped in this test, so from here on the head's momentum comes from the
    // pushes alone.
    head.setVelocity({});
    head.setRotation(pi / 2);

    drive.land(1500);
    drive.land(2000);
    drive.land(9000);
    // A push of 200 that fades by a twentieth each frame, 200 * 20/20, 200 * 19/20 and so on to
    // 200 * 1/20, adds up to 200 * 10.5. The flag, set in frame 25 alone, adds 35 after the fade
    // is over. The push follows the body's own downward axis, which the quarter turn points
    // towards negative x.
    for (int frame = 0; frame < 30; ++frame) drive.pushDown(*vehicle().rig(), frame == 25);
    EXPECT_NEAR(head.velocity().x * head.mass(), -(200 * 10.5 + 35), 1e-6);
}

TEST_F(Driving, AForcedRateTurnsTheWheelAtThatRateWhateverItsRatioAndBurnsNothing) {
    buildAndSettle("MOTORBIKE");
    vehicle().useForcedWheelMotorRate = true;
    vehicle().forcedWheelMotorRate = 10;
    bench->step(200);
    vehicle().consumeFuel(1);
    EXPECT_NEAR(bench->body("wheel2").angularVelocity(), 10, 0.1);
    EXPECT_NEAR(vehicle().objectVelocity().x, 350, 10);
    EXPECT_EQ(vehicle().fuelTank().fuel(), 3);
}

TEST_F(Driving, ATankThatRunsDryUnderBrakingFreesTheWheelsAndStallsOnce) {
    buildAndSettle();
    int stalls = 0;
    vehicle().onVehicleStalled_Sig.add(this, [&] { ++stalls; });
    drive(gas, 100);
    drive(brake, 2);
    // The tank is emptied while the brake holds the wheels. They must come free even though the
    // brake stays on, and the gas must no longer change the speed.
    vehicle().consumeFuel(1000);
    EXPECT_EQ(vehicle().drivingState(), 0);
    EXPECT_TRUE(vehicle().turnOffMotors);
    drive(brake, 175);
    EXPECT_GT(bench->body("wheel2").angularVelocity(), 3);
    EXPECT_EQ(stalls, 0);
    const double speed = vehicle().objectVelocity().x;
    drive(gas, 10);
    EXPECT_NEAR(vehicle().objectVelocity().x, speed, 10);
    drive(0, 400);
    EXPECT_EQ(stalls, 1);

    // The rebuilt vehicle must drive and be able to stall again. The handler added before the
    // rebuild still counts, hence a total of 2.
    buildAndSettle();
    drive(gas, 60);
    EXPECT_GT(vehicle().objectVelocity().x, 150);
    vehicle().consumeFuel(1000);
    bench->step(185);
    EXPECT_EQ(stalls, 2);
}

TEST_F(Driving, WithParticlesOffOnlyTheEmittersStayInactive) {
    Game::setUserData(make<UserData>("game", "user"));
    for (const int setting : {2, 0}) {
        // The setting is written before the build that is to use it. Ground contact and contact
        // point are expected with either value, as they don't depend on the emitter being active.
        Game::userData()->graphicSettingsData().set("partSett", setting);
        buildAndSettle();
        EXPECT_TRUE(vehicle().wheel1OnGround() && vehicle().wheel2OnGround());
        EXPECT_EQ(vehicle().wheel2EmitterObject().active, setting != 0);
        EXPECT_NEAR(vehicle().wheel2EmitterObject().contactPoint.y, VehicleBench::flatGroundY, 0.3);
    }
}

TEST_F(Driving, UpgradesAndTurboReachTheRigAndTurboLeavesNoTrace) {
    const auto stats = VehicleStats::getNewVehicleStats("MUSTANG");
    stats->setTireFrictionUpgrades(3);
    stats->setTankVolumeUpgrades(3);
    stats->setSuspenstionUpgrades(3);
    bench->build(definition(), stats.get());
    const auto grip = [this] { return bench->body("wheel1").shapes()[0].material.dynamicFriction; };
    const double upgradedGrip = 0.4 + stats->tireFrictionBonus();
    EXPECT_EQ(vehicle().fuelTank().maxVolume(), 3 + stats->tankVolumeBonus());

    vehicle()._turboMode(true);
    EXPECT_DOUBLE_EQ(grip(), upgradedGrip * 3.5);
    EXPECT_EQ(vehicle().rig()->joints()[0].joint->settings.frequency, 5 + stats->_distanceJoinFrequencyBonus);
    // Turbo multiplied the grip by 3.5. The exact comparison below asks for the very value from
    // before, without a rounding error left over.
    vehicle()._turboMode(false);
    vehicle().changeWheelsFriction(50, 50);
    EXPECT_EQ(grip(), upgradedGrip);
}

TEST_F(Driving, EachOfADriversBonusesGrowsItsOwnFigure) {
    Game::setUserData(make<UserData>("game", "user"));
    DriverData& driver = DriverData::getCachedDriverData("dm");
    // The index equals the number of bonuses held, so this one is added behind them and replaces
    // none.
    driver.setPurchaseBonus(static_cast<int>(driver.getAllBonuses(false).size()), "_dr_fuel");
    const auto held = [&](const char* bonus) { return std::ranges::count(driver.getAllBonuses(), bonus); };
    ASSERT_GT(held("_dr_fuel"), 0);

    bench->build(definition());
    vehicle().applyUpgrades(*VehicleStats::getNewVehicleStats("MUSTANG"), "dm", 10);
    EXPECT_DOUBLE_EQ(vehicle().fuelTank().maxVolume(), 3 + 0.3 * held("_dr_fuel"));
    EXPECT_DOUBLE_EQ(vehicle().tuning().topSpeed.of(10), 10 + held("_dr_max_speed"));
    EXPECT_DOUBLE_EQ(vehicle().tuning().acceleration.of(10), 10 + held("_dr_accel"));
    EXPECT_DOUBLE_EQ(vehicle().tuning().tireFriction.of(10), 10 + held("_dr_tires"));
}

TEST_F(Driving, AFrameAllocatesNothing) {
    buildAndSettle();
    drive(gas, 60);
    // Counting starts after the build and 60 driven frames, so buffers that grow on first use
    // don't count.
    const AllocationCounter allocations;
    bench->step(60);
    EXPECT_EQ(allocations.count(), 0);
}

struct Gauge : FuelGauge {
    void showFuel(double share) override { shown = share; }
    void showFastConsume() override { ++flashes; }

    double shown = -1;
    int flashes = 0;
};

TEST_F(Driving, TheTankKeepsItsGaugeAndWarningsUpToDate) {
    buildAndSettle();
    FuelTank& tank = vehicle().fuelTank();
    const auto gauge = make<Gauge>();
    const auto warning = make<Sprite>(), sign = make<Sprite>();
    tank.setFuelTankView(gauge);
    tank.fuelWarning(warning, sign);
    vehicle().consumeFuel(1);
    drive(gas, 1);
    vehicle().consumeFuel(1);
    // The share is 2.876 / 3, about 0.959: 0.025 went before the gas was pressed and 0.099 with
    // it. The gauge flashes for the second amount alone.
    EXPECT_DOUBLE_EQ(gauge->shown, (3 - 0.025 - 0.099) / 3);
    EXPECT_EQ(gauge->flashes, 1);

    tank.setMaxVolume(100);
    // Filling stops at the maximum of 100, so 28 are left after 72 are used and the warning stays
    // hidden; at 27 it shows. Had the tank taken all 500, it would still be far from the warning.
    tank.fill(500);
    tank.consumeFuel(72);
    EXPECT_FALSE(warning->visible() || sign->visible());
    tank.consumeFuel(1);
    EXPECT_TRUE(warning->visible() && sign->visible());
    vehicle().dispose();
    EXPECT_FALSE(gauge->disposed());
}

struct Runner : Object, ICameraFollowObject {
    const Point& objectPosition() const override { return position; }
    const Point& objectVelocity() const override { return velocity; }

    Point position{1000, 50};
    Point velocity;
};

class FollowCamera : public VehicleFixture {
protected:
    void SetUp() override {
        animator = bench->scene().add(make<CameraAnimator>("vehicleCamera"));
        animator->linkFollowObject(*runner);
        animator->setUpCamera(&camera());
    }
    void TearDown() override {
        // The runner is let go before the base class takes the bench apart.
        runner = nullptr;
        VehicleFixture::TearDown();
    }
    Camera& camera() { return bench->scene().camera(); }

    /// Jumps the runner, at rest under the camera, 100 units right and down, and follows the camera frame by frame. The
    /// figures follow from the rule: the target closes 30 % of its lag behind the runner each frame, and the camera
    /// 10 % of its own lag behind the target across and 20 % down.
    void expectToCatchUpWithAJump() {
        const Point from = runner->position;
        runner->position += {100, 100};
        // Across, the target covers 30 and the camera 10 % of that, 3; next the target reaches 30
        // + 21 = 51 and the camera 3 + 4.8 = 7.8. Down, the camera closes 20 % of the full
        // distance left: 20, then 20 + 16 = 36.
        const struct {
            int frame;
            Point covered;
        } catchingUp[] = {{1, {3, 20}},
                          {2, {7.8, 36}},
                          {3, {13.59, 48.8}},
                          {10, {53.9171, 89.2626}},
                          {20, {83.6151, 98.8471}},
                          {40, {98.0046, 99.9867}}};
        // The frame counter lives outside the inner loop, so each row continues from the last one
        // and its number counts from the jump.
        for (int frame = 1; const auto& [until, covered] : catchingUp) {
            for (; frame <= until; ++frame) bench->step();
            EXPECT_NEAR(camera().position().x - from.x, covered.x, 1e-3) << "frame " << until;
            EXPECT_NEAR(camera().position().y - from.y, covered.y, 1e-3) << "frame " << until;
        }
    }

    Ref<Runner> runner = make<Runner>();
    CameraAnimator* animator = nullptr;
};

TEST_F(FollowCamera, LooksAheadAndZoomsOutWithSpeed) {
    EXPECT_EQ(camera().position(), runner->position);
    const double width = Stage::getInstance().stageWidth();
    // At zoom 0.75 a lead of 0.21875 screens spans 0.21875 / 0.75 = 0.292 stage widths. At -1000
    // the camera looks the other way, a quarter of a screen at zoom 0.5, which is half a width.
    // The runner's position stays at 1000, since its velocity doesn't move it.
    for (const auto& [speed, zoom, ahead] : {std::array{350.0, 0.75, 0.21875 / 0.75}, {-1000, 0.5, -0.5}}) {
        runner->velocity.x = speed;
        bench->step(300);
        EXPECT_NEAR(camera().zoom(), zoom, 1e-6);
        EXPECT_NEAR(camera().position().x, 1000 + ahead * width, 1e-3);
    }
    runner->dispose();
    bench->step();
}

// The zoom covers 10 % of the way left each frame.
TEST_F(FollowCamera, CatchesUpWithAJumpAndZoomsOutFrameByFrame) {
    expectToCatchUpWithAJump();
    EXPECT_EQ(camera().zoom(), 1);

    runner->velocity.x = 350;  // for a zoom of 0.75
    // Of the 0.25 to go, the first frame takes 0.025 and the second 0.0225, so after n frames the
    // zoom is 0.75 + 0.25 * 0.9^n.
    const std::pair<int, double> zoomingOut[] = {
        {1, 0.975}, {2, 0.9525}, {5, 0.8976225}, {10, 0.8371696}, {40, 0.7536952}};
    for (int frame = 1; const auto& [until, zoom] : zoomingOut) {
        for (; frame <= until; ++frame) bench->step();
        EXPECT_NEAR(camera().zoom(), zoom, 1e-6) << "frame " << until;
    }
}

TEST_F(FollowCamera, AShakeJoltsFadesAndEndsAndCanBeCutShort) {
    animator->setShakingFrames(35);
    for (int left = 35; left > 1; --left) {
        bench->step();
        // Dividing by the fade brings the jolts to one size: full strength down to 20 frames left,
        // then less, so with 10 left a jolt of about 10 counts as 20. The runner stands still, so
        // the camera's offset is the jolt alone.
        const Point jolt = (camera().position() - runner->position) / std::min(left / 20.0, 1.0);
        EXPECT_NEAR(std::abs(jolt.x), 20, 5);
        EXPECT_NEAR(std::abs(jolt.y), 20, 5);
    }
    bench->step(300);
    expectToCatchUpWithAJump();  // as before the shake

    animator->setShakingFrames(35);
    bench->step();
    animator->setShakingFrames(0);
    runner->position.x = 2000;
    bench->step(300);
    EXPECT_NEAR(camera().position().x, 2000, 1e-3);
}

}  // namespace
}  // namespace trx
