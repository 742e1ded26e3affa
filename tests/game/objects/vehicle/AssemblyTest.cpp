/*
 * Builds vehicles on the fixture's bench, drives or moves them, and checks what this leaves in the
 * scene and the physics space. Edits to a definition come before the build that is to use them.
 * Counts of objects, bodies, joints and listeners show whether taking a rig apart undoes its
 * building. The later tests feed in broken definitions, first with chosen faults and then garbled
 * at random, and ask that the simulation still runs.
 */
#include "VehicleFixture.hpp"
#include "game/objects/vehicle/parts/SwayObject.hpp"
#include "kelve/utils/FastRandom.hpp"
#include "platform/core/ErrorEdge.hpp"

#include <gmock/gmock.h>

namespace trx {
namespace {

using Assembly = VehicleFixture;

std::shared_ptr<PolygonDef> polygon(std::vector<PointDef> points) {
    auto shape = std::make_shared<PolygonDef>();
    shape->points = std::move(points);
    return shape;
}

TEST_F(Assembly, ARebuildLeavesNothingOfTheOldRig) {
    const auto census = [this] {
        return std::tuple(bench->scene().numObjects(), space().bodies().size(), space().joints().size(),
                          space().numListeners());
    };
    const auto empty = census();
    bench->build(definition());
    const auto built = census();

    buildAndSettle("TRAIN");
    const Ref<SwayObject> sway = vehicle().swayObjects().front();
    ASSERT_TRUE(vehicle().wheel1OnGround());
    bench->build(definition());
    EXPECT_EQ(census(), built);
    EXPECT_FALSE(vehicle().wheel1OnGround());
    EXPECT_FALSE(sway->position());

    vehicle().removeCurrentVehicle(false);
    // Removal reaches the scene only with the next step: right after the call the object count is
    // still that of a built vehicle, and the step brings the whole census back to the start.
    EXPECT_EQ(bench->scene().numObjects(), std::get<0>(built));
    bench->step();
    EXPECT_EQ(census(), empty);
}

TEST_F(Assembly, PartsArePlacedAndLayeredAsDefinedAndTheBoundsStay) {
    definition()->bodies()[3]->physicsGroup = BodyDef::DRIVER_PHYSICS_GROUP;
    vehicle().baseGroup = 2;
    bench->build(definition());
    vehicle().moveToPosition(1300.9, -700.9);
    EXPECT_NEAR((bench->body("wheel2").position() - Point{1215, -700}).length(), 0, 0.1);
    EXPECT_EQ(vehicle().getVehicleBounds(), (Rectangle{-117, -120, 222, 152}));
    EXPECT_EQ(vehicle().rig()->getVehiclePart("chassis")->group(), 3);
    EXPECT_EQ(vehicle().rig()->getVehiclePart("Max_Arm")->group(), 0);
}

TEST_F(Assembly, TheExhaustFollowsItsPartOnceACameraIsLinked) {
    buildAndSettle("BUGGY");
    const auto exhaust = vehicle().exhaustPosition();
    EXPECT_EQ(*exhaust, Point{});
    vehicle().linkCamera(&bench->scene().camera());
    bench->body("chassis").setRotation(pi / 2);
    vehicle().update(0);
    // A quarter turn takes (x, y) to (-y, x), so (61, -118) is an offset of (-118, -61) on the
    // unturned vehicle. The handle was fetched before the camera was linked and must show the new
    // place all the same.
    EXPECT_NEAR((*exhaust - vehicle().objectPosition() - Point{61, -118}).length(), 0, 1e-9);
    EXPECT_NEAR(vehicle().exhaustAngle(), 2 * pi, 1e-9);
}

TEST_F(Assembly, AHeadContactBreaksTheRigUpFromInsideTheStep) {
    bench->build(definition());
    int crashes = 0;
    // The handler runs while the space is stepping, so it takes joints and listeners away under
    // the running step. With the listeners gone, further contacts of the wreck don't raise the
    // count above one.
    vehicle().onHeadCollision_Sig.add(this, [&] {
        ++crashes;
        EXPECT_ANY_THROW(space().step(0.025));  // since this is inside one
        vehicle().deactivateJoints();
        vehicle().removeCollisionCallbacks();
    });
    // Braking in the air turns the nose down, so the fall from this height ends on the driver's
    // head.
    vehicle().moveToPosition(550, -1200);
    drive(brake, 400);
    EXPECT_EQ(crashes, 1);
    EXPECT_TRUE(vehicle().jointsDeactivated());
    EXPECT_TRUE(space().joints().empty());
    EXPECT_EQ(space().numListeners(), 0);

    // Moving the vehicle brings its joints back but leaves the flag set; the build below clears
    // it.
    vehicle().moveToPosition(550, -600);
    EXPECT_EQ(space().joints().size(), 11u);
    EXPECT_TRUE(vehicle().jointsDeactivated());
    bench->build(definition());
    EXPECT_FALSE(vehicle().jointsDeactivated());
}

TEST_F(Assembly, AVehicleRunsOnAfterItsDefinitionIsDeleted) {
    definition()->setFuelTankVolume(5);
    buildAndSettle();
    definition()->removePartDefWFromID("WHEEL_2_MJ");
    VehicleDefinitionBank::getInstance().deleteVehicle("MUSTANG");
    vehicle()._turboMode(false);
    vehicle().setFuelTankVolumeUpgrade(1);
    drive(gas, 60);
    EXPECT_GT(vehicle().objectVelocity().x, 150);
    EXPECT_EQ(vehicle().fuelTank().maxVolume(), 6);
}

TEST_F(Assembly, WhatCannotBeBuiltIsLeftOut) {
    std::vector<std::string> errors;
    ErrorEdge::getInstance().uncaught.add(this, [&](const UncaughtError& error) { errors.push_back(error.message); });
    const auto car = definition();
    auto& shapes = car->bodies()[0]->shapes;
    // This outline crosses itself at (4.5, 4.5). It goes to the front of the list so that the
    // shapes behind it have to survive its rejection.
    shapes.insert(shapes.begin(), polygon({{0, 0}, {9, 9}, {9, 0}, {0, 9}}));
    // The corner at (2, 2) points inwards. A concave outline counts as valid, so the crossed one
    // alone is reported below.
    shapes.push_back(polygon({{0, 0}, {9, 0}, {2, 2}, {0, 9}}));
    car->bodies()[1]->shapes.clear();
    car->bodies()[3]->physicsGroup = "ghost_PG";
    car->wheels()[0]->material.density = 0;
    car->distanceJoints()[0]->joinedObject2ID = "chassis";
    car->lineJoints()[0]->joinedObject1ID = "nobody";

    buildAndSettle();
    drive(gas, 60);
    EXPECT_THAT(errors, testing::ElementsAre("Invalid polygon/polyline"));
    EXPECT_EQ(bench->body("chassis").shapes().size(), 5u);
    EXPECT_EQ(vehicle().rig()->joints().size(), 6u);
}

/// Replaces about one in `rarity` of a bag's numbers, flags and partners by something awkward.
void garble(Value& value, FastRandom& random, int rarity) {
    constexpr double numbers[] = {0, -1, 1e-9, 0.01, 1000, -1000, 1e9, 1e300, INFINITY, -INFINITY, NAN};
    // Gives an index from 0 to count - 1, provided nextRand stays below 1. With a rarity of 8 the
    // result is 0 about once in eight calls.
    const auto below = [&](std::size_t count) { return static_cast<std::size_t>(random.nextRand() * count); };
    if (value.isList()) {
        for (Value& item : value.items()) garble(item, random, rarity);
    } else if (value.isMap()) {
        // Walks over a copy, because set writes to the map that is being read; the garbled member
        // goes back under its own key.
        for (auto [key, member] : ValueMap(value.members())) {
            garble(member, random, rarity);
            value.set(key, member);
        }
    } else if (below(rarity) == 0) {
        if (value.isNumber()) value = numbers[below(std::size(numbers))];
        if (value.isFlag()) value = !value.flag();
        if (value.isText()) value = "wheel1";
    }
}

TEST_F(Assembly, NoEditMakesTheSimulationAbortOrLeaveTheNumbers) {
    // The fixed seed repeats the same edits on every run, so the round printed by a failure can be
    // reproduced.
    FastRandom random(2463534242);
    for (int round = 0; round < 150; ++round) {
        const auto car = definition();
        Value content = DataStorage("d_MUSTANG").toStored().toPlain();
        garble(content, random, round % 2 ? 8 : 40);
        DataStorage store("d_garbled");
        store.typeVerification = false;
        for (const auto& [key, value] : content.members()) store.set(key, value);

        bench->build(std::make_shared<VehicleDef>("garbled"));
        drive(gas, 40);
        drive(brake, 10);
        // An infinite or NaN coordinate makes the length non-finite too, so one check covers both
        // axes.
        ASSERT_TRUE(std::isfinite(vehicle().objectPosition().length())) << round;
        freeUnreferencedObjects();
    }
}

}  // namespace
}  // namespace trx
