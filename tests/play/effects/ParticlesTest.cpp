/*
 * Steps a particle generator by hand and counts what its layers still show, to pin down lifetimes,
 * delays and the spacing of flares. The fixture boots the game and makes a new generator for each
 * test; shown() reads the layers, and updatesUntilEmpty() drives the generator until they are
 * bare. A lifetime can only be measured from empty layers, so one spawn is drained before the
 * next. The explosion test puts an animation manager in front of the generator and steps both in
 * each frame.
 */
#include "game/display/fx/LayerGroup.hpp"
#include "game/display/fx/ParticleGenerator.hpp"
#include "game/display/fx/animation/AnimationExplosion.hpp"
#include "game/display/fx/animation/AnimationManager.hpp"
#include "game/display/fx/particles/ParticleCustomFlareFire.hpp"
#include "platform/display/Sprite.hpp"
#include "support/GameFixture.hpp"

namespace trx {
namespace {

class Particles : public GameFixture {
protected:
    void SetUp() override {
        game.boot();
        generator = make<ParticleGenerator>();
    }

    int shown() const {
        int count = 0;
        for (const auto& group : generator->_getLayers()) {
            for (const auto& layer : group->_layers) count += layer->numChildren();
        }
        return count;
    }

    // Gives up at 1000 updates, so a particle that never leaves yields a wrong count instead of a
    // hang.
    int updatesUntilEmpty() const {
        int updates = 0;
        for (; shown() > 0 && updates < 1000; ++updates) generator->_update();
        return updates;
    }

    void TearDown() override {
        generator = nullptr;
        GameFixture::TearDown();
    }

    Ref<ParticleGenerator> generator;
    const LinkedPoint origin = [] { return Point{}; };
};

TEST_F(Particles, EachKindLeavesOneUpdateAfterItsLifeEndsAlsoWhenReused) {
    // Each spawn is paired with its life in updates. Smoke has 57, so the layers must be empty
    // after the 58th update and not before.
    const std::pair<std::function<void()>, int> lives[] = {
        {[&] { generator->_createParticleSmoke(nullptr, {}, 1, 4); }, 57},
        {[&] { generator->_createParticleFire(nullptr, {}, 1, 4); }, 34},
        {[&] { generator->_createParticleSmallFire(nullptr, {}, 1, 6, 0.02, 0, BlendMode::Add); }, 50},
        {[&] { generator->_createFlare(nullptr, origin); }, 100},
        {[&] { generator->_createCustomFlare(nullptr, origin)._fadeOut(0.25); }, 4},
        {[&] { generator->_createParticleMassAdvanced(nullptr, {}, 1, 5, 0.1, true, 0.02); }, 92},
        {[&] { generator->_createParticleWorldPoint(nullptr, {}); }, 122},
        {[&] { generator->_createParticleWorldLine(nullptr, {}); }, 122},
        {[&] { generator->_createParticleWorldLeaf(nullptr, {}); }, 534},
    };
    // The second round starts when the first round's particles have left, so reused ones must live
    // exactly as long as new ones.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [spawn, life] : lives) {
            spawn();
            EXPECT_EQ(updatesUntilEmpty(), life + 1);
        }
    }
    // Fifty are drained together and the longest-lived decides the count, hence an upper bound and
    // no exact number.
    for (int clod = 0; clod < 50; ++clod) generator->_createParticleMass(nullptr, {}, -5.5, 6);
    EXPECT_LE(updatesUntilEmpty(), 42);
}

TEST_F(Particles, DelayedSpawnsWaitTheirFramesAndFlaresKeepTheirDistance) {
    generator->_createParticleFire(nullptr, {}, 0, 1, 2);
    // With a delay of 2 the first two updates show nothing, and the third shows the fire.
    for (const int expected : {0, 0, 1}) {
        generator->_update();
        EXPECT_EQ(shown(), expected);
    }
    updatesUntilEmpty();

    // A flare is asked for in every frame. Frame 0 shows one, the requests of frames 1 to 19 add
    // nothing, and frame 20 adds the second while the first is still alive.
    for (int frame = 0; frame <= 20; ++frame) {
        generator->_createFlare(nullptr, origin);
        EXPECT_EQ(shown(), frame < 20 ? 1 : 2);
        generator->_update();
    }
}

TEST_F(Particles, AnExplosionLeavesNothingBehindAndMayBeCutShort) {
    AnimationManager animations(*generator);
    animations._addAnimation(make<AnimationExplosion>());
    int most = 0;
    for (int frame = 0; frame < 120; ++frame, game.wait()) {
        animations._update();
        generator->_update();
        most = std::max(most, shown());
    }
    EXPECT_EQ(most, 2 + 10 + 7);
    EXPECT_EQ(shown(), 0);

    animations._addAnimation(make<AnimationExplosion>());
    // The generator goes first, while the explosion is still under way. The frames after it and
    // the manager's own disposal must cope with that; an error there would be the failure.
    generator->dispose();
    game.wait(2);
    animations._dispose();
}

}  // namespace
}  // namespace trx
