/*
 * Runs collectibles in a real scene with physics and gathers what they report in one log string. A
 * collectible announces itself through its signal, with a collector when a body hit it and with
 * none when it was touched. The first test steps the scene so that a ball falls through sensors
 * onto a floor; the second sends touches straight to a view.
 */
#include "kelve/effects/EffectHolder.hpp"
#include "kelve/objects/Boundary.hpp"
#include "kelve/objects/interactive/Collectible.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Touch.hpp"
#include "platform/scene/PhysicsWorld.hpp"
#include "platform/scene/Scene.hpp"

#include <gtest/gtest.h>

namespace trx {
namespace {

// Gives collected effects somewhere to go: it has no receiver, but its pocket takes over what a
// collectible holds.
struct Ball : PhysicsObject, IEffectTarget {
    Ball() : PhysicsObject("ball", {.radius = 10}) {}
    EffectReceiver* effectReceiver() const override { return nullptr; }
    EffectHolder* effectHolder() const override { return pocket; }

    Ref<EffectHolder> pocket = make<EffectHolder>();
};

class SceneObjects : public testing::Test, public Owner {
protected:
    SceneObjects() {
        scene->initialize();
        scene->add(make<PhysicsWorld>())->setGravity({0, 300});
    }
    void TearDown() override { scene.disposeAndReset(); }

    Ref<Collectible> hovering(std::string name, double y) {
        auto collectible = make<Collectible>(std::move(name), PhysicsObjectParams{.view = make<Quad>(9, 9), .y = y});
        // A kinematic body is not pulled by gravity, so the item stays at its height while the
        // ball falls.
        collectible->setInitBodyType(physics::BodyType::Kinematic);
        collectible->onCollected_Sig.add(this, [this](Collectible& taken, Object* collector) {
            log += taken.name() + (collector ? " hit, " : " touched, ");
        });
        return collectible;
    }

    Ref<Scene> scene = make<Scene>();
    std::string log;
};

TEST_F(SceneObjects, AFallingBallCollectsWhatSensesItAndLandsOnABoundary) {
    Collectible::defaultSensorGroup() = 16;
    Collectible::defaultSensorMask() = 1;
    const auto coin = hovering("coin", 100), deaf = hovering("deaf", 200), lasting = hovering("lasting", 350);
    coin->effectHolder()->addPoolEffect({.effectType = 7});
    deaf->explicitSensorGroup = 4;
    // Deaf has both a group and a mask of its own and is passed by. Lasting has just the mask,
    // which does not keep the ball from being sensed.
    deaf->explicitSensorMask = lasting->explicitSensorMask = 2;
    lasting->killOnContact = false;
    for (const auto& collectible : {coin, deaf, lasting}) scene->add(collectible)->setCollectibleOnCollision(true);
    scene->add(make<Boundary>("floor", PhysicsObjectParams{.y = 400, .width = 500, .height = 40}));
    const Ball* ball = scene->add(make<Ball>());

    // In 100 frames a free fall would cover about 417 units, enough to reach the floor. Its top is
    // at 400 - 40 / 2 = 380, so a ball of radius 10 rests at 370.
    for (int frame = 0; frame < 100; ++frame) scene->update(1.0 / 60);
    EXPECT_EQ(log, "coin hit, lasting hit, ");
    EXPECT_TRUE(coin->disposed());
    EXPECT_TRUE(lasting->inScene());
    EXPECT_TRUE(ball->pocket->hasEffect(7));
    EXPECT_NEAR(ball->y(), 370, 0.3);
}

TEST_F(SceneObjects, OnlyTheBeginningOfATouchCollects) {
    const auto coin = hovering("coin", 0);
    coin->setCollectibleOnTouch(true);
    scene->add(coin);
    const auto touch = [&](TouchPhase phase) {
        Touch event;
        event.phase = phase;
        coin->view()->touched.dispatch(event);
    };
    touch(TouchPhase::Began);
    // Neither the end of a touch nor a new touch after switching off may add to the log.
    touch(TouchPhase::Ended);
    coin->setCollectibleOnTouch(false);
    touch(TouchPhase::Began);
    EXPECT_EQ(log, "coin touched, ");
}

}  // namespace
}  // namespace trx
