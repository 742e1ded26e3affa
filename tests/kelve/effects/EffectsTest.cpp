/*
 * Applies effects to a body of mass 1 and reads the outcome from its velocity. Effects reach the
 * receiver directly or through a holder, and the receiver's signal records the switching on and
 * off of timed ones. Time passes only through run, which steps the shared frame loop.
 */
#include "kelve/effects/EffectHolder.hpp"
#include "kelve/effects/EffectReceiver.hpp"
#include "platform/physics/Body.hpp"
#include "platform/runtime/FrameLoop.hpp"

#include <gtest/gtest.h>

namespace trx {
namespace {

class Effects : public testing::Test, public Owner {
protected:
    Effects() {
        // The members with initializers already exist here, so the receiver can be used in the
        // constructor's body.
        receiver->onEffectStateChangeOnObject_Sig.add(this, [this](unsigned, bool on, int) { switches.push_back(on); });
    }

    static void run(int frames) {
        for (int i = 0; i < frames; ++i) FrameLoop::getInstance().runFrame(1.0 / 60);
    }

    static constexpr Effect thrust{
        .effectType = Effect::IMPULSE, .duration = 3, .cooldownTime = 10, .modifier2 = Point{2, 0}};

    Ref<physics::Body> body = make<physics::Body>();  // of mass 1
    Ref<EffectReceiver> receiver = make<EffectReceiver>("receiver", body);
    std::vector<bool> switches;
};

TEST_F(Effects, ATimedImpulseComesAfterEachCooldownAndIsRefreshedNotDoubled) {
    receiver->applyEffect(thrust);
    // The second application renews the running effect. Two separate effects would push by 4 at a
    // time and switch twice.
    receiver->applyEffect(thrust);
    run(10);
    EXPECT_EQ(body->velocity().x, 0);
    run(1);
    EXPECT_EQ(body->velocity().x, 2);
    // Pushes come on frames 11, 22 and 33. The duration of 3 ends them there, so 61 frames give 3
    // * 2 = 6.
    run(50);
    EXPECT_EQ(body->velocity().x, 6);
    EXPECT_EQ(switches, (std::vector{true, false}));
}

TEST_F(Effects, WithoutABodyAVectorOrADirectionNothingIsPushed) {
    receiver->applyEffect({.effectType = Effect::IMPULSE});
    // An explosion at the body's own position has no direction to push in.
    receiver->applyEffect({.effectType = Effect::EXPLOSION, .modifier = 5, .modifier2 = body->position()});
    receiver->receivingPhysicsBody = nullptr;
    receiver->applyEffect(thrust);
    run(40);
    EXPECT_EQ(body->velocity(), Point{});
    // The timed effect runs its course even without a body, while the two instant ones switch
    // nothing.
    EXPECT_EQ(switches, (std::vector{true, false}));
}

TEST_F(Effects, ACopiedHolderOwnsItsEffects) {
    const auto holder = make<EffectHolder>("holder");
    holder->addPoolEffect({.effectType = Effect::EXPLOSION, .modifier = 10, .modifier2 = Point{-3, 4}});
    const auto copy = holder->copy("copy");
    holder->removeEffects();
    holder->addPoolEffect({.effectType = Effect::IMPULSE, .modifier2 = Point{100, 0}});
    holder->effectsEnabled = false;

    holder->applyEffects(receiver);
    copy->applyEffects(receiver);
    // The copy keeps the explosion removed from the original. From (-3, 4) to the body at the
    // origin is (3, -4), of length 5, which scaled to 10 gives (6, -8).
    EXPECT_EQ(body->velocity(), (Point{6, -8}));
}

}  // namespace
}  // namespace trx
