/*
 * Runs small scenes in a Space and compares the outcome with values worked out by hand. The scenes
 * come from the World fixture, whose gravity is 300 downwards (y grows down) and whose step is
 * 0.025, so run(40) is one unit of time. Bodies and Contacts are both that fixture under other
 * names. The polygon tests need no space and check the geometry that shapes are built from.
 */
#include "World.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/physics/Polygon.hpp"

namespace trx::physics {
namespace {

using Bodies = World;
using Contacts = World;

// The two halves make one 100x20 bar centred on (100, 0). Its area of 2000 at density 2 gives mass
// 4, so mass is area times density over 1000.
TEST_F(Bodies, TurnAboutTheirCentreOfMassButArePlacedByTheirOrigin) {
    space->setGravity({});
    auto body = add(Shape::rectangle({100, -10, 50, 20}, {.density = 2}), {7, 9});
    body->addShape(Shape::polygon({{50, 10}, {100, 10}, {100, -10}, {50, -10}}, {.density = 2}));  // anticlockwise
    EXPECT_DOUBLE_EQ(body->mass(), 4);
    EXPECT_NEAR(body->inertia(), 4 * (100 * 100 + 20 * 20) / 12.0, 1e-9);
    body->setRotation(pi);
    EXPECT_EQ(body->position(), (Point{7, 9}));

    body->setAngularVelocity(10);
    run(40);
    // Half a turn about the origin at (7, 9) puts the centre of mass at (-93, 9). Free spinning
    // then has to leave that point where it is, while the origin circles it.
    EXPECT_NEAR((body->localToWorld({100, 0}) - Point{-93, 9}).length(), 0, 1e-9);
    EXPECT_NEAR(body->angularVelocity(), 9.85, 1e-9);
    // Rotation is not wrapped to one turn: pi plus about 9.9 is 13.07, just above 4 pi at 12.57.
    EXPECT_GT(body->rotation(), 4 * pi);
}

TEST_F(Bodies, ALockedWheelSkidsInsteadOfRolling) {
    addGround();
    auto wheel = add(Shape::circle(10), {0, -10});
    wheel->setAllowRotation(false);
    wheel->setVelocity({100, 0});
    wheel->applyAngularImpulse(500);
    run(40);
    EXPECT_EQ(wheel->rotation(), 0);
    // Braking at 300, which is friction 1 under this gravity, stops a speed of 100 after 100 * 100
    // / 600 = 16.7. A rolling wheel would go on.
    EXPECT_NEAR(wheel->position().x, 100 * 100 / (2 * 300.0), 1);
}

// A pair's friction is the root of the product: static sqrt(4 * 0.25) = 1, dynamic sqrt(0.1 * 0.4)
// = 0.2. The sideways pull is 150 / 300 = 0.5 of the weight, so the resting box holds, while the
// sliding one gains 150 - 60 = 90.
TEST_F(Contacts, StaticFrictionHoldsWhereDynamicFrictionSlides) {
    space->setGravity({150, 300});
    addGround({.dynamicFriction = 0.1, .staticFriction = 4});
    const Material material{.dynamicFriction = 0.4, .staticFriction = 0.25};
    // Boxes 10 high at y -4.9 start 0.1 inside the ground, so they touch it from the first step.
    auto resting = add(Shape::box(40, 10, material), {0, -4.9});
    auto sliding = add(Shape::box(40, 10, material), {200, -4.9});
    sliding->setVelocity({10, 0});
    run(40);
    EXPECT_NEAR(resting->position().x, 0, 0.1);
    EXPECT_NEAR(sliding->velocity().x, 10 + 150 - 0.2 * 300, 2);

    // The new materials must reach a contact that already exists. Without friction, ten steps at
    // 150 give 37.5.
    resting->setShapeMaterials({.dynamicFriction = 0, .staticFriction = 0});
    run(10);
    EXPECT_GT(resting->velocity().x, 30);
}

TEST_F(Contacts, OnlyAFastImpactBounces) {
    space->setGravity({});
    addGround({.elasticity = 0.8});
    // Elasticities are averaged, (0.8 + 0.2) / 2 = 0.5, so 200 comes back as 100, while 38 is too
    // slow to bounce. The speed doubles as the x position, which keeps the balls apart.
    for (const auto& [speed, rebound] : {std::pair{200.0, 100.0}, {38.0, 0.0}}) {
        auto ball = add(Shape::circle(10, {}, {.elasticity = 0.2}), {speed, -11});
        ball->setVelocity({0, speed});
        run(4);
        EXPECT_NEAR(-ball->velocity().y, rebound, 0.5);
    }
}

TEST_F(Contacts, RollingFrictionSlowsACircle) {
    addGround({.rollingFriction = 1});
    auto wheel = add(Shape::circle(10, {}, {.rollingFriction = 4}), {0, -9.9});
    wheel->setVelocity({100, 0});
    wheel->setAngularVelocity(10);
    run(40);
    // The coefficient is sqrt(1 * 4) = 2. The wheel starts out rolling, as 10 * 10 = 100, and a
    // rolling disc resists like 1.5 times its mass, so it loses 600 / 15 = 40.
    EXPECT_NEAR(wheel->velocity().x, 100 - 2 * 300 / (1.5 * 10), 2);
}

TEST_F(Contacts, ABeginCarriesItsImpulseAndGetsItsEndWhenThePartnerIsDisposed) {
    constexpr ContactTag groundTag{0}, ballTag{1};
    auto ball = add(Shape::circle(10), {0, -11});
    auto ground = addGround();
    ground->addTag(groundTag);
    ball->addTag(ballTag);
    ball->setVelocity({0, 400});
    std::string log;
    space->listen(ContactPhase::Begin, groundTag, ballTag, {this, [&](const Contact& contact) {
                                                                log += 'b';
                                                                EXPECT_EQ(contact.body1, ground);
                                                                EXPECT_NEAR(contact.normal.y, -1, 1e-9);
                                                                // The impulse stops the whole approach, including
                                                                // the 7.5 that gravity adds within this step.
                                                                EXPECT_NEAR(contact.impulse.y,
                                                                            -ball->mass() * (400 + 300 * frame), 0.1);
                                                                EXPECT_THROW(space->step(frame), StateError);
                                                            }});
    space->listen(ContactPhase::Ongoing, groundTag, ballTag, {this, [&] { log += 'o'; }});
    space->listen(ContactPhase::End, ballTag, groundTag, {this, [&] { log += 'e'; }});
    run(3);
    ground.disposeAndReset();
    freeUnreferencedObjects();
    run(3);
    // Three steps give one b and three o, so the step that begins a contact also reports it as
    // ongoing.
    EXPECT_EQ(log, "boooe");
    cancelCallbacks();
    EXPECT_EQ(space->numListeners(), 0);
}

TEST_F(Contacts, FiltersDecideSeparatelyForCollisionsAndSensors) {
    const auto obstacle = [&](double y, bool sensor, Filter filter, char name, std::string& log) {
        Shape shape = Shape::box(50, 10);
        shape.sensor = sensor;
        shape.filter = filter;
        auto body = add(shape, {0, y}, BodyType::Kinematic);
        // The name is copied because the handler outlives this call; the log belongs to the test
        // and is shared.
        body->contactBegan.add(this, [&log, name] { log += name; });
    };
    std::string log;
    obstacle(50, false, {.collisionMask = 4}, 'a', log);
    obstacle(100, true, {.sensorMask = 2}, 'b', log);
    obstacle(150, true, {0, 0, 16, 4}, 'c', log);
    obstacle(200, false, {1, 2, 0, 0}, 'd', log);
    auto ball = add(Shape::circle(5), {});
    // Each pair of numbers is a body's own bits and then the mask it accepts, first for
    // collisions, then for sensors. Both sides must accept: c passes with 16 & 17 and 4 & 4, d
    // with 1 & 1 and 2 & 2. a fails on 2 & 4, b on 4 & 2.
    ball->setShapeFilters({2, 1, 4, 17});
    run(80);
    EXPECT_EQ(log, "cd");
    // The ball rests on d, whose top is at 195, less its radius of 5.
    EXPECT_NEAR(ball->position().y, 190, 0.3);
}

TEST_F(Contacts, AHandlerMayDisposeEverything) {
    auto ground = addGround();
    // Both balls start 1 inside the ground, so both contacts are due in the same step, and
    // disposing the space in the first handler must hold back the second. run(2) also steps the
    // disposed space once.
    auto first = add(Shape::circle(10), {0, -9});
    auto second = add(Shape::circle(10), {50, -9});
    int begins = 0;
    ground->contactBegan.add(this, [&] {
        ++begins;
        space->dispose();
    });
    run(2);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(first->space(), nullptr);
}

TEST(Polygons, AreJudgedWhicheverWayRoundTheyRun) {
    using enum PolygonValidity;
    // Repeated points and points along a straight edge are allowed, but a spike that doubles back
    // counts as crossing itself. The five-pointed star turns the same way at every corner, so
    // checking turns alone would take it for convex.
    const std::pair<std::vector<Point>, PolygonValidity> cases[] = {
        {{{0, 0}, {9, 0}, {9, 9}}, Valid},
        {{{1e5, 0}, {1e5 + 0.64, 3}, {1e5 + 0.64, 900}, {1e5, 900}}, Valid},
        {{{0, 0}, {5, 0}, {9, 0}, {9, 0}, {9, 9}, {0, 0}}, Valid},
        {{{0, 0}, {9, 0}, {2, 2}, {0, 9}}, Concave},
        {{{0, 0}, {9, 9}, {9, 0}, {0, 9}}, SelfIntersecting},
        {{{0, -10}, {6, 8}, {-9, -3}, {9, -3}, {-6, 8}}, SelfIntersecting},
        {{{0, 0}, {9, 0}, {20, 0}, {9, 0}, {9, 9}}, SelfIntersecting},
        {{{0, 0}, {3, 3}, {9, 9}}, Degenerate},
        {{{0, 0}, {9, 0}}, Degenerate},
        {{{0, 0}, {9, 0}, {NAN, 9}}, Degenerate},
        {{}, Degenerate},
    };
    for (auto [vertices, expected] : cases) {
        EXPECT_EQ(testPolygon(vertices), expected) << vertices.size() << " vertices";
        EXPECT_EQ(testPolygon(std::vector(vertices.rbegin(), vertices.rend())), expected);
    }
}

TEST(Polygons, DecomposeIntoFewConvexPiecesOfTheSameArea) {
    const std::vector<Point> comb{{0, 0},   {0, 30}, {50, 30}, {50, 0},  {40, 0},  {40, 20},
                                  {30, 20}, {30, 0}, {20, 0},  {20, 20}, {10, 20}, {10, 0}};
    auto body = make<Body>();
    for (auto& piece : decomposePolygon(comb)) {
        EXPECT_EQ(testPolygon(piece), PolygonValidity::Valid);
        body->addShape(Shape::polygon(piece));
    }
    // The comb is 50 * 30 less two notches of 10 * 20, which is 1100. Pieces that overlapped or
    // fell short would change the mass.
    EXPECT_NEAR(body->mass(), 1.1, 1e-12);
    EXPECT_LE(body->shapes().size(), 6u);
}

}  // namespace
}  // namespace trx::physics
