/*
 * Runs the streamed terrain in a real scene with physics and drawing, moving the camera frame by
 * frame and looking at the bodies, pooled pieces and pixels that result. A test opens a track,
 * then travels or jumps along it, which makes the terrain build sections ahead and drop those
 * behind. Many checks compare two states of the same stretch, so they rely on identical input
 * giving identical ground. The coin animations and record signs that go with the terrain are
 * tested in the same surroundings.
 */
#include "game/assets/Assets.hpp"
#include "game/display/EmptyImage.hpp"
#include "game/display/LayerGroups.hpp"
#include "game/display/fx/ParticleController.hpp"
#include "game/gameData/LevelData.hpp"
#include "game/gameData/ParticleSettings.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameData/PlayerProgress.hpp"
#include "game/gameData/UserData.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/objects/terrain/QuarterCosineTerrain.hpp"
#include "game/objects/terrain/grass/GrassSettings.hpp"
#include "game/objects/terrain/grass/MovingGrass.hpp"
#include "game/objects/terrain/ground/SurfaceImagePool.hpp"
#include "game/objects/terrain/ground/TerrainPolygonPool.hpp"
#include "game/objects/terrain/ground/TileImages.hpp"
#include "game/objects/terrain/pickups/CoinAnimationPool.hpp"
#include "game/objects/terrain/pickups/PoolCollectible.hpp"
#include "game/objects/terrain/pickups/RecordSign.hpp"
#include "game/objects/vehicle/parts/SwayObject.hpp"
#include "game/physx/CollisionConstants.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/physics/Space.hpp"
#include "platform/scene/Camera.hpp"
#include "platform/scene/PhysicsWorld.hpp"
#include "platform/scene/Scene.hpp"
#include "support/AllocationCounter.hpp"
#include "support/RuntimeFixture.hpp"

#include <algorithm>
#include <set>

namespace trx {
namespace {

using Places = std::set<std::pair<double, double>>;

class Terrain : public RuntimeFixture {
protected:
    // A colour that must not occur in the ground, since the search for holes takes a pixel of it
    // for sky.
    static constexpr Color sky = 0xFF00FF;

    Terrain() {
        make<Assets>()->init(1.5);
        // Loading advances with the frames, so they are run until it is done; the limit keeps a
        // failed load from hanging the test.
        for (int frame = 0; frame < 2000 && !AAssets::getInstance()->loaded(); ++frame) skip(1);
        startPlayerProgress();
        Stage::getInstance().setColor(sky);
    }

    // Grass quality and current level are set before the terrain is made. The former scene is
    // disposed first, so its pieces are back in the pools when the new one asks for them.
    // Connections made to the former terrain do not carry over, and a test has to subscribe after
    // opening.
    void open(const char* track, int grass = GrassSettings::LOW) {
        UserData::current().graphicSettingsData().set(GrassSettings::GRASS_SETTING_PROP, grass);
        PlayerData::current().setCurrentLevelID(track);
        scene.disposeAndReset();
        scene = Stage::getInstance().addChild(make<Scene>());
        scene->initialize();
        PhysicsWorld* world = scene->add(make<PhysicsWorld>());
        world->timeStep = 0.025;
        world->setGravity({0, 300});
        space = &world->space();
        terrain = QuarterCosineTerrain::addTo(*scene, LevelPresets::getLevelSettings(track)->terrainSettings());
    }

    // Moves the position the terrain streams around, not the scene's camera; a test that looks at
    // pixels needs lookAt.
    void frameAt(double x) {
        terrain->cameraPosition.x = x;
        scene->update(1.0 / 60);
    }

    void travel(double from, double to, double speed = 40) {
        // The product stays positive while x has not passed the goal, whichever way the drive
        // goes. The goal itself is visited only if the steps land on it: from 550 to 2000 in steps
        // of 40 the last frame is at 1990.
        for (double x = from; (to - x) * (to - from) >= 0; x += to > from ? speed : -speed) frameAt(x);
    }

    void lookAt(double x, double zoom = 1) {
        // The ground at x has to exist before its height can be asked for. The closing frame then
        // applies the new view.
        frameAt(x);
        Camera& camera = scene->camera();
        camera.allowZoom = true;
        camera.setZoom(zoom);
        camera.setTarget({x, terrain->getTerrainGenenerator().getNearestVerticle(x).y - 60});
        camera.reset();
        frameAt(x);
    }

    /// From the left end of the ground's bodies to their right end.
    Rectangle groundBounds() const {
        std::optional<Rectangle> all;
        for (const physics::Body* body : space->bodies()) {
            if (body->hasTag(CollisionConstants::TERRAIN_CB_TYPE))
                all = all.value_or(body->bounds()).united(body->bounds());
        }
        // Throws if no ground body exists, so a missing track fails the test instead of passing as
        // an empty rectangle.
        return all.value();
    }

    /// The upper left corners of the bounds of all bodies of a type between two x.
    Places bodies(physics::BodyType type, double from, double to) const {
        Places places;
        for (const physics::Body* body : space->bodies()) {
            const Rectangle bounds = body->bounds();
            if (body->type() == type && bounds.x >= from && bounds.x <= to) places.emplace(bounds.x, bounds.y);
        }
        return places;
    }

    Ref<physics::Body> addWheel(Point position, double radius) {
        auto wheel = make<physics::Body>(physics::BodyType::Dynamic, position);
        wheel->addShape(physics::Shape::circle(radius));
        using C = CollisionConstants;
        // With the filters of a real wheel the body meets ground and pick-ups just as a vehicle
        // would.
        wheel->setShapeFilters({C::WHEELS_GROUP, C::WHEELS_MASK, C::WHEELS_GROUP, C::WHEELS_MASK});
        wheel->setSpace(space);
        return wheel;
    }

    Ref<Scene> scene;
    physics::Space* space = nullptr;
    QuarterCosineTerrain* terrain = nullptr;
};

TEST_F(Terrain, DrivingBackFindsTheSameGroundWithoutWhatWasTaken) {
    // Has to be stored before the track is opened, so that the sign is there from the start.
    LevelData::getCachedLevelData("lvl_06").setDriversBestDistance("nobody", 2222);
    open("lvl_06");
    std::vector<int> reported;
    terrain->onCollectiblePicked_Sig.add(this,
                                         [&](const SectionObjectDefinition& coin) { reported.push_back(coin.x); });
    travel(550, 2000);
    const Places ground = bodies(physics::BodyType::Static, 1000, 3000);
    Places coins = bodies(physics::BodyType::Kinematic, 1000, 3000);
    ASSERT_GT(coins.size(), 5u);

    // Two parts of a vehicle touch the same coin in one step.
    const auto [x, y] = *coins.begin();
    // The centres are 6 apart with radii of 3, so the wheels do not push each other and both lie
    // within the leftmost coin.
    const auto wheels = {addWheel({x + 30, y + 20}, 3), addWheel({x + 36, y + 20}, 3)};
    travel(2000, 2100);
    EXPECT_EQ(reported.size(), 1u);
    coins.erase(coins.begin());
    // Without this the wheels would stay in the space and could take further coins.
    for (const auto& wheel : wheels) wheel->dispose();

    travel(2100, 9000);
    // First make sure that the stretch was really dropped; otherwise finding it again would prove
    // nothing.
    EXPECT_TRUE(bodies(physics::BodyType::Static, 1000, 3000).empty());
    EXPECT_FALSE(scene->getObjectByName("RECORD"));
    travel(9000, 2000);
    EXPECT_EQ(bodies(physics::BodyType::Static, 1000, 3000), ground);
    EXPECT_EQ(bodies(physics::BodyType::Kinematic, 1000, 3000), coins);
    // Once one sign is removed, no second may turn up: driving back has not placed it twice.
    scene->remove(scene->getObjectByName("RECORD"));
    EXPECT_FALSE(scene->getObjectByName("RECORD"));
    EXPECT_TRUE(scene->getObjectByName("TOMBSTONE"));
}

TEST_F(Terrain, ARecordSignShowsTheFaceOrVehicleOfAKnownIdAndNoIconForAnUnknownOne) {
    const auto picturesOn = [](void (RecordSign::*setIcon)(std::string_view), std::string_view id) {
        const auto sign = make<RecordSign>();
        (sign.get()->*setIcon)(id);
        int shown = 0;
        for (const DisplayObject* child : sign->children()) {
            const auto* image = dynamic_cast<const Image*>(child);
            // An image with the shared default texture counts as no picture. One picture remains
            // with an unknown id, and a known one adds the second.
            if (image && image->visible() && image->texture() != &EmptyImage::DEFAULT_TEXTURE()) ++shown;
        }
        return shown;
    };
    EXPECT_EQ(picturesOn(&RecordSign::_setDriverIcon, "dm"), 2);
    EXPECT_EQ(picturesOn(&RecordSign::_setVehicleIcon, "BUGGY"), 2);
    EXPECT_EQ(picturesOn(&RecordSign::_setDriverIcon, "nobody"), 1);
    EXPECT_EQ(picturesOn(&RecordSign::_setVehicleIcon, ""), 1);
}

TEST_F(Terrain, ATakenCanSendsTheLocatorOnToTheNext) {
    open("lvl_06");
    double fuel = 0;
    terrain->onCollectiblePicked_Sig.add(this,
                                         [&](const SectionObjectDefinition& taken) { fuel += taken.extraNumber; });
    EXPECT_EQ(terrain->getNextGassPositionX(550), 12900 - 550);
    travel(550, 12800);  // so the can is a pick-up that has been a coin

    const auto can = std::ranges::find(space->bodies(), 12900.0, [](const auto& body) { return body->position().x; });
    ASSERT_NE(can, space->bodies().end());
    const Rectangle box = (*can)->bounds();
    addWheel({box.x + 2, box.y + 2}, 1);  // a corner, which a coin's circle would not reach
    travel(12800, 12850);
    EXPECT_EQ(fuel, 50);
    // At 12850 the can at 12900 would still be 50 ahead; it is passed over because it has been
    // taken.
    EXPECT_EQ(terrain->getNextGassPositionX(12850), 22000 - 12850);
}

TEST_F(Terrain, ItsEndsStayOutOfViewAtAnySpeedAndAfterAJump) {
    open("lvl_03");
    const auto check = [&](double x) {
        frameAt(x);
        // An ASSERT leaves just this lambda, so the long loop below checks HasFailure itself to
        // stop at the first gap.
        ASSERT_LE(groundBounds().x, x - 1100);
        ASSERT_GE(groundBounds().right(), x + 1099);
    };
    for (double x = 36000; x < 56000 && !HasFailure(); x += 70) check(x);  // the shortest sections
    // One frame has to rebuild the whole surroundings after each jump, forwards and backwards.
    for (const double x : {300000, 2000, 90000}) check(x);
    frameAt(-5000);
    // The ground begins at 0 and nothing is built to the left of it, even with the camera far
    // outside.
    EXPECT_EQ(groundBounds().x, 0);
}

TEST_F(Terrain, NothingGrowsOnceARunIsUnderWayAndQuietFramesAllocateNothing) {
    open("lvl_06", GrassSettings::ULTRA);
    const auto pooled = [] {
        return TerrainPolygonPool::getTerrainPolygonPool().size() + SurfaceImagePool::getSurfaceImagePool().size();
    };
    travel(550, 160000, 150);
    // By now the pools have met a long stretch of track. Another 240000 may add at most 20 pieces,
    // so growth that keeps pace with the distance is caught.
    const int warm = pooled();
    travel(160000, 400000, 150);
    EXPECT_LE(pooled(), warm + 20);
    EXPECT_LT(space->bodies().size(), 200u);
    EXPECT_LT(scene->numObjects(), 80);

    // Sections and view have to settle first, as building them may allocate; the counted frame
    // then repeats the same position.
    lookAt(400000);
    step(2);
    const AllocationCounter allocations;
    frameAt(400000);
    EXPECT_EQ(allocations.count(), 0);

    scene.disposeAndReset();
    // With the scene gone, each pooled piece must be free again; one that was not handed back
    // makes the sum fall short.
    EXPECT_EQ(TerrainPolygonPool::getTerrainPolygonPool().numFree() + SurfaceImagePool::getSurfaceImagePool().numFree(),
              pooled());
}

TEST_F(Terrain, AWheelRollsOverSeamsWithoutSnagging) {
    open("lvl_06");
    const auto wheel = addWheel({550, -530}, 30);
    const double speed = 200;
    double worstLoss = 0;
    for (int frame = 0; frame < 4000 && wheel->position().x < 9000; ++frame) {
        // Rolling speed is angular speed times radius, so 200 / 30 drives the wheel at about 200.
        // It is set anew each frame to make up for what slopes and friction take.
        wheel->setAngularVelocity(speed / 30);
        const double before = wheel->velocity().length();
        frameAt(wheel->position().x);
        // Keeps the greatest loss within a single frame. Catching on a seam shows as a sudden
        // drop, and more than 20 fails; a wheel that is stuck for good fails on its position when
        // the frames run out.
        worstLoss = std::max(worstLoss, before - wheel->velocity().length());
    }
    EXPECT_GE(wheel->position().x, 9000);
    EXPECT_LT(worstLoss, 0.1 * speed);
}

TEST_F(Terrain, TheGroundIsWholeNearAndFarAndTakesFewDrawCalls) {
    for (const char* track : {"lvl_06", "lvl_03", "lvl_02"}) {
        open(track);  // each takes over the pieces of the one before
        for (const double x : {1000, 300000}) {
            lookAt(x, 0.5);
            const long callsBefore = Renderer::getInstance().drawCalls();
            const Snapshot picture = snapshot();
            EXPECT_LE(Renderer::getInstance().drawCalls() - callsBefore, 4);

            int holes = 0;
            for (int column = 2; column < picture.width - 2; ++column) {
                // Climbs from the bottom edge to the first sky pixel. In unbroken ground that lies
                // just above the surface; in a hole it lies deep below. Row 0 means that none was
                // found on the way.
                int row = picture.height - 1;
                while (row > 0 && picture.at(column, row) != sky) --row;
                // Half a pixel leads to the pixel's centre, and 1.5 is the number of pixels per
                // stage unit.
                const Point highestGround = scene->camera().stageToWorld(Point{column + 0.5, row + 0.5} / 1.5);
                const auto isAround = [&](const physics::Body* body) {
                    // The first two corners span the upper edge of a ground piece, relative to its
                    // body. The cross product divided by the edge's length is the depth below that
                    // edge, so sky counts as a hole when it is more than 3 units under the
                    // surface; the margin lets smoothed edges pass.
                    const auto& corners = body->shapes().front().vertices;
                    const Point local = highestGround - body->position();
                    return body->type() == physics::BodyType::Static && local.x >= 0 && local.x <= corners[1].x &&
                           (corners[1] - corners[0]).cross(local - corners[0]) > 3 * (corners[1] - corners[0]).length();
                };
                if (row > 0 && std::ranges::any_of(space->bodies(), isAround)) ++holes;
            }
            EXPECT_EQ(holes, 0) << track << " at " << x;
        }
    }
}

TEST_F(Terrain, TheSurfaceRunsOnFromStripToStripAndFromSectionToSection) {
    open("lvl_03");  // the shortest sections, at an asset scale of 1.5
    travel(550, 40000, 400);
    std::vector<const SurfaceTileImage*> strips;
    for (const DisplayObject* section : terrain->grassSprite().children()) {
        for (const DisplayObject* strip : dynamic_cast<const Sprite&>(*section).children())
            strips.push_back(&dynamic_cast<const SurfaceTileImage&>(*strip));
    }
    const auto left = [](const SurfaceTileImage* strip) { return strip->localBounds().x + strip->x(); };
    // Strips are recycled during the drive, so their order among the children says nothing about
    // their place on the track.
    std::ranges::sort(strips, {}, left);
    ASSERT_GT(strips.size(), 20u);
    for (const DisplayObject* steep : terrain->groundSprite().children())
        EXPECT_EQ(dynamic_cast<const Sprite&>(*steep).numChildren(), 0) << "with one texture for both";
    for (std::size_t i = 1; i < strips.size(); ++i) {
        // A strip must begin at the texture coordinate where its left neighbour ended, or a
        // visible break would appear at the joint.
        ASSERT_NEAR(strips[i]->texCoords()[0].x, strips[i - 1]->lastTextureCoord(), 1e-9) << "at x " << left(strips[i]);
    }
}

TEST_F(Terrain, GrassMovesOnlyAtHighQualityAndWhileAnimated) {
    // The camera stands still, so a changed pixel means that something in the picture moves by
    // itself. The medium setting shows that nothing but the grass does.
    const auto moves = [&] {
        const Snapshot before = snapshot();
        step(8);
        return snapshot().pixels != before.pixels;
    };
    open("lvl_06", GrassSettings::MEDIUM);
    lookAt(1000);
    EXPECT_FALSE(moves());

    open("lvl_06", GrassSettings::HIGH);
    lookAt(1000);
    EXPECT_TRUE(moves());
    terrain->movingGrass()->setAnimationEnabled(false);
    EXPECT_FALSE(moves());
}

TEST_F(Terrain, OnlyUltraGrassIsPushedByWhatPassesThroughIt) {
    // Opens the track afresh each time, so that the two runs compared differ in the pushing body
    // alone.
    const auto grassAfter = [&](int quality, bool pushed) {
        open("lvl_06", quality);
        lookAt(1000);
        if (pushed) {
            const auto body = make<physics::Body>(physics::BodyType::Kinematic, Point{1000, 0});
            body->setVelocity({400, 0});
            terrain->movingGrass()->addSwayObject(make<SwayObject>(body, 300));
        }
        step(8);
        return snapshot().pixels;
    };
    // Equal pictures at HIGH also show that two runs can be repeated pixel for pixel, without
    // which the difference at ULTRA would mean nothing.
    EXPECT_EQ(grassAfter(GrassSettings::HIGH, true), grassAfter(GrassSettings::HIGH, false));
    EXPECT_NE(grassAfter(GrassSettings::ULTRA, true), grassAfter(GrassSettings::ULTRA, false));
}

TEST_F(Terrain, ACoinAnimationLastsFortyFramesAndIsReused) {
    open("lvl_06");
    CoinAnimationPool* pool = CoinAnimationPool::init(*scene, LayerGroups::COLLECTIBLES_UP, 1, 1);
    for (const int quality : {4, 2}) {
        UserData::current().graphicSettingsData().set(ParticleSettings::PARTICLES_SETTING_PROP, quality);
        // The changed setting takes effect through this call, so it has to come before the
        // animation is fetched.
        ParticleController::applyQualitySetting();
        const PooledCoinAnimation* animation = pool->get({.x = 700, .y = -600, .extraInt = 15});
        int updates = 0;
        // Forty frames of animation and one more update that marks it as finished make 41. The
        // limit of 100 ends the loop if that mark does not come.
        for (; !animation->kill && updates < 100; ++updates) frameAt(550);
        EXPECT_EQ(updates, 41);
        // One more frame after the mark lets the animation return to the pool; the next get can
        // then reuse it and the size stays 1.
        frameAt(550);
    }
    EXPECT_EQ(pool->size(), 1);
}

TEST_F(Terrain, ACoinsGlowTakesTheColourOfItsValueAndShowsOnlyAtHighQuality) {
    open("lvl_06");
    CoinAnimationPool* pool = CoinAnimationPool::init(*scene, LayerGroups::COLLECTIBLES_UP, 1, 1);
    const struct {
        int value;
        Color tint;
    } cases[] = {
        {1, 0xE7996E},    {10, 0xE7996E},   {15, 0xFFFF00},    {20, 0xFFFFFF},    {100, 0xFFFFFF}, {200, 0xFFFF00},
        {1000, 0xFFFF00}, {2000, 0x00FFFF}, {10000, 0x00FFFF}, {10001, 0xFFFF00}, {0, 0xFFFF00},
    };
    for (const int quality : {4, 2}) {
        UserData::current().graphicSettingsData().set(ParticleSettings::PARTICLES_SETTING_PROP, quality);
        ParticleController::applyQualitySetting();
        for (const auto& [value, tint] : cases) {
            const PooledCoinAnimation* animation = pool->get({.x = 700, .y = -600, .extraInt = value});
            const auto& images = static_cast<const Sprite*>(animation->view())->children();
            ASSERT_EQ(images.size(), 4U);
            // The first three of the four images are the glow. They are tinted at low quality too
            // and merely hidden, so both are checked for each quality.
            for (std::size_t glow = 0; glow < 3; ++glow) {
                const auto& image = static_cast<const Quad&>(*images[glow]);
                EXPECT_EQ(image.color(), tint) << value;
                EXPECT_EQ(image.visible(), quality == 4) << value;
            }
            // Plays the animation to its end and one frame beyond, so that the next value is set
            // on a reused one and a tint left from before would be noticed.
            for (int update = 0; update < 41 && !animation->kill; ++update) frameAt(550);
            frameAt(550);
        }
    }
}

}  // namespace
}  // namespace trx
