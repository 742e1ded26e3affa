/*
 * Builds small scenes on a headless runtime and checks how the engine, scene, camera, pool,
 * physics, input actions and sounds behave over whole frames. The fixture makes an engine and an
 * empty scene and runs one frame before each test. Tests then add objects, advance with skip(),
 * and look at logs, pixels or positions. Scripted objects and a collectable body stand in for game
 * objects, so that code of the test runs inside an update or a contact.
 */
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/physics/Space.hpp"
#include "platform/scene/Camera.hpp"
#include "platform/scene/InputActions.hpp"
#include "platform/scene/PhysicsObject.hpp"
#include "platform/scene/PhysicsWorld.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneEngine.hpp"
#include "platform/scene/ScenePool.hpp"
#include "platform/scene/SoundSpace.hpp"
#include "platform/scene/VirtualButton.hpp"
#include "support/AllocationCounter.hpp"
#include "support/RuntimeFixture.hpp"

namespace trx {
namespace {

struct Scripted : SceneObject {
    explicit Scripted(std::function<void()> script) : script(std::move(script)) {}
    void update(double) override { script(); }
    std::function<void()> script;
};

struct Pickup : PhysicsObject {
    Pickup() : PhysicsObject("pickup", {.view = make<Quad>(10, 10)}) { beginContactCallEnabled = true; }
    // Kinematic, so that gravity does not move it and it waits where setPosition() put it.
    void defineBody() override { _bodyType = physics::BodyType::Kinematic; }
    void handleBeginContact(const physics::Contact& contact) override {
        collector = otherObject(contact);
        // Only marks the object; it leaves the stage and the physics space later, not in the
        // middle of the contact.
        kill = true;
    }
    Object* collector = nullptr;
};

struct PickupPool : ScenePool<Pickup> {
    Ref<Pickup> create() override { return make<Pickup>(); }
};

class SceneTest : public RuntimeFixture {
protected:
    SceneTest() {
        engine->setState(scene);
        skip(1);
    }

    // The pointer is borrowed: the square ends with its scene, so hold it in a Weak if it may
    // outlive that.
    SceneSprite* addSquare(Color color, int group, Point position = {}) {
        return scene->add(
            make<SceneSprite>("square", SceneSpriteParams{make<Quad>(100, 100, color), position.x, position.y, group}));
    }

    Ref<SceneEngine> engine = make<SceneEngine>(std::vector{0.44, 1.0, 1.5});
    Ref<Scene> scene = make<Scene>();
};

TEST_F(SceneTest, AFutureStateInitialisesOneFrameAndTakesOverTheNextEvenWhilePaused) {
    struct Eager : Scene {
        void initialize() override {
            Scene::initialize();
            ++initializations;
            // Asks to take over while still being initialised. The change must wait for the next
            // frame, so that the old scene stays in charge until the current one ends.
            SceneEngine::getInstance().setState(this);
        }
        void update(double) override { ++updates; }
        int initializations = 0;
        int updates = 0;
    };
    const auto next = make<Eager>();
    const Weak<SceneSprite> square = addSquare(0, 0);
    engine->setPlaying(false);
    engine->setFutureState(next);
    EXPECT_EQ(next->initializations, 0);
    skip(1);
    EXPECT_EQ(next->initializations, 1);
    EXPECT_EQ(engine->state(), scene);
    skip(1);
    EXPECT_EQ(engine->state(), next);
    EXPECT_FALSE(square);
    EXPECT_EQ(Stage::getInstance().numChildren(), 1);
    engine->setPlaying(true);
    skip(2);
    // Initialised once, not again on taking over. Two updates for the two frames since playing
    // resumed, so none ran during the pause.
    EXPECT_EQ(std::pair(next->initializations, next->updates), std::pair(1, 2));
}

TEST_F(SceneTest, ObjectsRunInOrderAndMayEndEachOtherOrTheScene) {
    std::string log;
    // The mark is captured by value, since the parameter is gone when the script runs.
    const auto logger = [&](char mark) { return make<Scripted>([&log, mark] { log += mark; }); };
    const auto a = logger('a'), b = logger('b'), c = logger('c'), d = logger('d');
    scene->add(a);
    // The script uses the variable that is being set here. That works because it is captured by
    // reference and runs only in a later frame, after the assignment.
    SceneObject* culler = scene->add(make<Scripted>([&] {
        a->kill = b->kill = culler->kill = true;
        scene->remove(c);
    }));
    for (const auto& object : {b, c, d}) scene->add(object);
    skip(2);
    // Frame one: a logs, the culler marks b and removes c, which must then not run although their
    // turn was still to come, and d logs. Frame two leaves only d.
    EXPECT_EQ(log, "add");
    EXPECT_TRUE(a->disposed() && b->disposed() && c->disposed());

    scene->add(make<Scripted>([&] { scene->dispose(); }));
    scene->add(logger('e'));
    skip(2);
    // The first d object, added earlier, still logs once. The disposal then keeps e from running,
    // and the second frame adds nothing.
    EXPECT_EQ(log, "addd");
}

TEST_F(SceneTest, GroupsAndThenAdditionDecideWhatIsInFrontAndTheHudIsAboveAll) {
    // Added as a plain child of the scene, without a group, and still expected in front of group
    // 5.
    scene->addChild(make<Quad>(20, 20, 0x0000FF));
    SceneSprite* top = addSquare(0xFF0000, 5);
    addSquare(0x111111, 2);
    addSquare(0x00FF00, 2);
    EXPECT_EQ(snapshot().at(100, 100), 0xFF0000u);
    EXPECT_EQ(snapshot().at(10, 10), 0x0000FFu);
    top->setGroup(1);
    // In group 1 the red square falls behind both squares of group 2, of which the one added last
    // is in front.
    EXPECT_EQ(snapshot().at(100, 100), 0x00FF00u);
}

TEST_F(SceneTest, TheCameraEasesZoomsKeepsItsBoundsAndLeavesTheSkyBehind) {
    Camera& camera = scene->camera();
    SceneSprite* sky = addSquare(0, 0, {0, 500});
    sky->parallax = {0, 0.1};
    const SceneSprite* post = addSquare(0, 0, {100000, 0});
    Point target{100000, 0};
    camera.setUp({}, Rectangle{0, -2000, 2147483647, 4000});
    EXPECT_EQ(camera.stageToWorld({}).x, 0);

    // The camera keeps the address, so moving target.x below is enough to make it follow, and
    // target must live as long as it is followed.
    camera.setTarget(this, &target);
    camera.anchor = {0, 0.5};
    camera.allowZoom = true;
    camera.setZoom(0.5);
    camera.reset();
    target.x += 100;
    camera.easing = {0.1, 1};
    skip(1);
    // reset() put the camera on the target at 100000. The target then moves by 100, and an easing
    // of 0.1 covers 10 of that in one frame.
    EXPECT_EQ(camera.position(), (Point{100010, 0}));
    // The post lies 10 to the left of the camera, which a zoom of 0.5 makes -5.
    EXPECT_EQ(post->view()->localToGlobal({}), (Point{-5, 240}));
    // A horizontal parallax of 0 ignores the camera's travel. Vertically 500 * 0.1 * 0.5 gives 25,
    // added to the 240 at which the anchor puts the camera's height.
    EXPECT_EQ(sky->view()->localToGlobal({}), (Point{0, 265}));

    const AllocationCounter allocations;
    scene->update(0);
    EXPECT_EQ(allocations.count(), 0);
}

TEST_F(SceneTest, APooledBodyIsCollectedOnceAndThenWaitsOutsideTheWorld) {
    PhysicsWorld* world = scene->add(make<PhysicsWorld>());
    world->setGravity({0, 300});
    PhysicsObject* ball = scene->add(make<PhysicsObject>("ball", PhysicsObjectParams{.radius = 5}));
    PickupPool* pool = scene->addPool(make<PickupPool>());
    pool->fill(1);
    const Ref<Pickup> pickup = pool->get();
    pickup->setPosition({0, 60});
    // 40 frames are 2/3 s, in which a free fall at 300 covers about 67, enough to reach the pickup
    // at 60.
    skip(40);
    EXPECT_EQ(pickup->collector, ball);
    EXPECT_EQ(ball->art().y(), ball->body()->position().y);
    EXPECT_EQ(world->space().bodies().size(), 1u);
    EXPECT_FALSE(pickup->view()->stage());

    // The same object comes back with its kill mark cleared, on the stage and in the space again.
    EXPECT_EQ(pool->get(), pickup);
    EXPECT_TRUE(!pickup->kill && pickup->view()->stage() && pickup->body()->space());
    pool->get();
    // With its only object in use, the pool grew by ten to serve this request.
    EXPECT_EQ(pool->size(), 11);
    scene->dispose();
    EXPECT_TRUE(pickup->disposed());
}

TEST_F(SceneTest, AnActionLastsOnItsChannelUntilItsLastHolderLetsGo) {
    InputActions& input = engine->input();
    input.addKeyAction("right", Key::Right, 1);
    const auto button = make<VirtualButton>("gas", VirtualButtonParams{"right", 1});
    Input::getInstance().key.dispatch({Key::Right, true});
    EXPECT_TRUE(input.isDoing("right"));
    EXPECT_FALSE(input.isDoing("right", 0));
    // Pressed before the key is let go, so that the action passes from one holder to the other
    // without a gap.
    button->triggerOn();
    Input::getInstance().key.dispatch({Key::Right, false});
    EXPECT_TRUE(input.isDoing("right", 1));
    // Disposing of a button that is still held must release its action, or the action would last
    // for good.
    button->dispose();
    EXPECT_FALSE(input.isDoing("right", 1));

    Input::getInstance().key.dispatch({Key::Right, true});
    // Ends the action although no release of the key has arrived.
    input.resetActions();
    EXPECT_FALSE(input.isDoing("right", 1));
}

TEST_F(SceneTest, SoundsArePannedAndFadeOutsideTheView) {
    const SoundSpace* space = scene->add(make<SoundSpace>());
    scene->camera().setUp({5000, 0});
    skip(1);
    EXPECT_EQ(space->placementAt({4700, 0}).gain, 1);
    // 300 to the left of the camera is still at full gain, and left is negative. A sound 2000 to
    // the right is silent.
    EXPECT_LT(space->placementAt({4700, 0}).pan, -0.3);
    EXPECT_EQ(space->placementAt({7000, 0}).gain, 0);
}

}  // namespace
}  // namespace trx
