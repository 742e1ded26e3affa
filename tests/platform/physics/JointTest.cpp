/*
 * Hangs one weight from the world body by various joints and checks where it ends up or how fast
 * it moves. hang() always passes the world first, so the first anchor is in world coordinates and
 * the second is relative to the weight. Expected values follow from gravity 300, mass 2 and steps
 * of 0.025.
 */
#include "World.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/physics/Joints.hpp"

namespace trx::physics {
namespace {

class Joints : public World {
protected:
    /// Joins the weight to the world.
    template <class T, class... Args>
    Ref<T> hang(Args... args) {
        auto joint = make<T>(space->world(), *weight, args...);
        joint->setSpace(space);
        return joint;
    }
    void TearDown() override {
        weight = nullptr;
        World::TearDown();
    }

    Ref<Body> weight = add(Shape::box(50, 40), {0, 20});  // of mass 2
};

TEST_F(Joints, ARangeIsSlackInsideAndStopsExactlyAtARigidLimit) {
    // The bounds are given larger first and still act as 10 to 100. After 20 steps the weight has
    // fallen to about 59, still slack, so its speed is that of free fall, 300 * 0.5.
    hang<DistanceJoint>(Point{}, Point{}, 100, 10);
    run(20);
    EXPECT_NEAR(weight->velocity().y, 150, 1);
    for (int i = 0; i < 40; ++i) {
        run(1);
        EXPECT_LE(weight->position().y, 100 + 1e-9);
    }
    EXPECT_NEAR(weight->position().y, 100, 1e-9);
}

TEST_F(Joints, ASoftLimitSagsAsItsFrequencySaysAndSettlesWithoutDamping) {
    hang<DistanceJoint>(Point{}, Point{}, 10, 20)->settings = {.stiff = false, .frequency = 2, .damping = 0.0001};
    run(200);
    // The sag is gravity over the squared angular frequency, 300 / 157.9 = 1.9 past the limit of
    // 20; the mass cancels out.
    EXPECT_NEAR(weight->position().y, 20 + 300 / std::pow(2 * pi * 2, 2), 0.01);
}

TEST_F(Joints, ALineGuidesToTheEndOfItsStretch) {
    hang<LineJoint>(Point{0, 20}, Point{}, Point{6, 8}, -5, 50);
    run(60);
    // The direction is scaled to length 1, so 50 along (0.6, 0.8) from (0, 20) ends at (30, 60).
    EXPECT_NEAR((weight->position() - Point{30, 60}).length(), 0, 1e-6);
}

TEST_F(Joints, AWeldClosesAGapWithoutAddingSpeed) {
    auto weld = hang<WeldJoint>(Point{100, 0}, Point{-25, 0}, 0.5);
    // The error is the distance between the anchors, (-25, 20) and (100, 0); the angle of 0.5 is
    // not part of it.
    EXPECT_NEAR(weld->error(), std::hypot(125, 20), 1e-9);
    run(1);
    EXPECT_NEAR(weight->velocity().length(), 0, 1e-9);
    run(10);
    EXPECT_NEAR(weld->error(), 0, 1e-6);
    EXPECT_NEAR(weight->rotation(), 0.5, 1e-6);
}

TEST_F(Joints, AnErrorLimitSlowsTheClosing) {
    auto pivot = hang<PivotJoint>(Point{100, 20}, Point{});
    pivot->settings.maxError = 2;
    run(10);
    EXPECT_NEAR(weight->position().x, 39, 1e-6);
}

TEST_F(Joints, AnAngleLimitCatchesAPendulum) {
    hang<PivotJoint>(Point{-25, 20}, Point{-25, 0});
    hang<AngleJoint>(-1, 0.6, 2);
    run(60);
    // The last argument multiplies the weight's rotation, so the limit of 0.6 is met at 0.3. The
    // motor below divides likewise: 12 / 3 = 4.
    EXPECT_NEAR(weight->rotation(), 0.3, 1e-3);
}

TEST_F(Joints, AMotorKeepsItsRateWhileActive) {
    auto motor = hang<MotorJoint>(12, 3);
    run(1);
    EXPECT_NEAR(weight->angularVelocity(), 4, 1e-9);
    motor->active = false;
    weight->setAngularVelocity(0);
    run(1);
    EXPECT_EQ(weight->angularVelocity(), 0);
}

// The weight pulls with 2 * 300 = 600. A limit of 601 holds it, while 400 leaves 200 to speed up a
// mass of 2, which is 100.
TEST_F(Joints, AForceLimitYieldsOrBreaks) {
    auto pivot = hang<PivotJoint>(Point{0, 20}, Point{});
    pivot->settings = {.maxForce = 601, .breakUnderForce = true};
    run(10);
    EXPECT_TRUE(pivot->active);

    pivot->settings = {.maxForce = 400};
    run(10);
    EXPECT_NEAR(weight->velocity().y, 100 * 10 * frame, 0.1);

    pivot->settings.breakUnderForce = true;
    auto staying = hang<AngleJoint>(1, 1);
    staying->settings = {.stiff = false, .maxForce = 1, .breakUnderForce = true};
    staying->removeOnBreak = false;
    run(1);
    // Both break, but only the pivot leaves the space, since the other has removeOnBreak off.
    EXPECT_FALSE(pivot->active || staying->active);
    EXPECT_EQ(pivot->space(), nullptr);
    EXPECT_EQ(staying->space(), space);
}

// The cases include a body joined to itself, a partner in no space, a line without direction, a
// zero ratio and a NaN anchor. Free fall to 150 shows that none of them pulls.
TEST_F(Joints, ThoseThatCannotBeSolvedDoNothing) {
    weight->setAllowRotation(false);
    make<PivotJoint>(*weight, *weight, Point{}, Point{9, 9})->setSpace(space);
    make<PivotJoint>(*weight, *make<Body>(), Point{}, Point{})->setSpace(space);
    hang<LineJoint>(Point{}, Point{}, Point{}, 0, 1);
    hang<AngleJoint>(1, 2);
    hang<MotorJoint>(5, 0);
    hang<DistanceJoint>(Point{NAN, 0}, Point{}, 0, 1);
    hang<WeldJoint>(Point{}, Point{})->settings = {.stiff = false, .frequency = 0};
    run(20);
    EXPECT_NEAR(weight->velocity().y, 150, 1);
    // The joints are still attached here, so the last step has to cope with their body gone.
    weight->dispose();
    run(1);
}

}  // namespace
}  // namespace trx::physics
