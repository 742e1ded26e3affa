/*
 * Drives the sample car over flat ground in the engine's bare scene and checks its motor upgrades,
 * its camera and its driver. The fixture lays the ground after the base scene is up; parkCar()
 * then drops a car and lets it settle, and drive() holds a key and measures the way covered.
 * Distances are compared between cars that went through the same steps.
 */
#include "kelve/objects/racer/vehicle/Car.hpp"
#include "kelve/objects/racer/vehicle/Driver.hpp"
#include "kelve/objects/racer/vehicle/Wheel.hpp"
#include "kelve/upgrades/LeveledUpgrade.hpp"
#include "kelve/upgrades/UpgradeManager.hpp"
#include "play/frameworks/Frameworks.hpp"

namespace trx {

namespace {

struct Ground : PhysicsObject, racer::IHills {
    Ground() : PhysicsObject("ground", {.y = 150, .width = 100000, .height = 100}) {}
    void defineBody() override { _bodyType = physics::BodyType::Static; }
};

// Makes _addDriver callable from a test, which can then set the driver's place and the car's
// rotation first.
struct MannedCar : racer::Car {
    using Car::_addDriver;
};

class SampleCar : public Frameworks {
protected:
    void SetUp() override {
        Frameworks::SetUp();
        level().add(make<Ground>());
    }

    MannedCar& parkCar() {
        MannedCar& car = *level().add(make<MannedCar>());
        game.wait(120);
        return car;
    }

    // The result is signed: driving to the left gives a negative distance.
    double drive(racer::Car& car, Key key, int frames) {
        const double start = car.x();
        game.keyDown(key);
        game.wait(frames);
        game.keyUp(key);
        return car.x() - start;
    }
};

TEST_F(SampleCar, ADemoUpgradeMakesItDriveFaster) {
    racer::Car& stock = parkCar();
    const double stockDistance = drive(stock, Key::Up, 180);
    stock.dispose();

    racer::Car& car = parkCar();
    LeveledUpgrade& engine = *Game::upgradesManager()->getLeveledUpgrade("Car1");
    ASSERT_TRUE(engine.addUpgradeableObject(car));
    EXPECT_EQ(car.motorAccel, 200);
    // Buys level after level until none is left, which takes the motor from 200 to 500.
    while (engine.unlockNextUpgrade()) {
    }
    EXPECT_EQ(car.motorAccel, 500);

    const double distance = drive(car, Key::Up, 180);
    EXPECT_GT(distance, 300);
    EXPECT_GT(distance, 2 * stockDistance);
    EXPECT_NEAR(car.rotation(), 0, 0.3);
    EXPECT_EQ(car.state(), racer::Car::CTRL_STATE_DRIVE_RIGHT);

    // No frame passes before the check, so setting the car's position must carry its wheels along
    // at once.
    car.setPosition(0, 50);
    EXPECT_NEAR(car.backWheel()->x(), -65, 1e-9);
    car.dispose();
    game.wait(2);
    EXPECT_EQ(level().getObjectByName("front wheel"), nullptr);
}

TEST_F(SampleCar, TheCameraLooksAheadAndZoomsOutUpToItsLimits) {
    racer::Car& car = parkCar();
    // The velocity is set before the camera is linked, and the camera is read without a wait:
    // linking alone must bring it to its zoom limit and 0.4 * 853 = 341.2 ahead of the car.
    car.body()->setVelocity({500, 0});
    car.linkCamera(&level().camera());
    EXPECT_DOUBLE_EQ(level().camera().zoom(), 0.5);
    EXPECT_NEAR(level().camera().position().x - car.x(), 0.4 * 853, 1);
}

TEST_F(SampleCar, ItsDriverFeelsTheGroundWhenItLandsOnItsRoof) {
    // Does not use parkCar(), because the car must be turned over and manned before it falls.
    MannedCar& car = *level().add(make<MannedCar>());
    car.posDriver = {0, 70};
    car.setRotation(3.14);
    car._addDriver();
    int touches = 0;
    car.driver()->onGroundTouched.add(this, [&touches] { ++touches; });
    game.wait(120);
    EXPECT_GT(touches, 0);
}

}  // namespace

}  // namespace trx
