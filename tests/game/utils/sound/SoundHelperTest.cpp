/*
 * Plays sounds through the helper and the endless loop while the fixture runs frames or the clock
 * is advanced, and checks what is playing, muted or silent afterwards. The sounds are registered
 * with the shared sound manager first, because the helper finds them by name. The references kept
 * from registering them show the effect of calls that name only a group or a layer.
 */
#include "game/assets/EmbeddedSoundAssets.hpp"
#include "game/utils/sound/InfiniteSoundLoop.hpp"
#include "game/utils/sound/SoundHelper.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/audio/SoundManager.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/runtime/Clock.hpp"
#include "support/RuntimeFixture.hpp"

namespace trx {
namespace {

class SoundHelperTest : public RuntimeFixture {
protected:
    static Sound& add(const std::string& name) {
        return SoundManager::getInstance().addSound(
            name, make<SoundClip>(AppFolder::getInstance().resolve("sound/" + name + ".ogg")));
    }
    // Assumes 60 frames a second and rounds down: 250 ms are 15 frames, 260 ms are 15 as well.
    static int framesOf(double milliseconds) { return static_cast<int>(milliseconds * 60 / 1000); }
};

TEST_F(SoundHelperTest, EveryListedSoundShipsAndOnlyTheMusicIsStreamed) {
    for (const std::string& location : EmbeddedSoundAssets::locations()) {
        EXPECT_EQ(make<SoundClip>(AppFolder::getInstance().resolve(location))->streamed(),
                  location == "sound/Music.ogg");
    }
}

TEST_F(SoundHelperTest, AGroupIsSilentWhileAnyOfItsSoundsPlays) {
    const Sound& first = add("interactionSmall1");
    Sound& second = add("interactionSmall2");
    EXPECT_TRUE(SoundHelper::play("interactionSmall1", 1, "bumps"));
    EXPECT_FALSE(SoundHelper::play("interactionSmall2", 1, "bumps"));
    // One millisecond past the end of the first sound, the group is free again.
    Clock::getInstance().advance(first.length() + 1);
    // The volume asked for is 1.5, and the sound must end up at 1.
    EXPECT_EQ(SoundHelper::playRandomAdvanced(1.5, "bumps", {"interactionSmall2"}), &second);
    EXPECT_EQ(second.volume(), 1);
    EXPECT_FALSE(SoundHelper::play("interactionSmall1", 1, "bumps"));
    EXPECT_FALSE(SoundHelper::playRandom({"unknown"}));
}

TEST_F(SoundHelperTest, ALayerPlaysOneLoopOnceMoreThanItsCount) {
    const Sound& idle = add("engineStay");
    const Sound& moving = add("engineMove");
    SoundHelper::playSingleInLayer("engineMove", 0, SoundSafeLoop::endless);
    // A count of 1 means two rounds, the second starting 200 ms before the first ends. With a
    // sound of 1000 ms that is 1800 ms or 108 frames: still playing after 107, over after 111.
    SoundHelper::playSingleInLayer("engineStay", 0, 1, 200);
    EXPECT_FALSE(moving.isPlaying());
    skip(framesOf(2 * idle.length() - 200) - 1);
    EXPECT_TRUE(idle.isPlaying());
    skip(4);
    EXPECT_FALSE(idle.isPlaying());

    SoundHelper::playSingleInLayer("engineMove", 0, SoundSafeLoop::endless);
    SoundHelper::stopAllSounds();
    // Waits a whole length, so that a next round still scheduled after the stop would show itself.
    skip(framesOf(moving.length()));
    EXPECT_FALSE(moving.isPlaying());
}

TEST_F(SoundHelperTest, HeldLayersPlayOnUnheardAndAreHeardAgainWhenLetGoOrStopped) {
    const Sound& idle = add("engineStay");
    const Sound& moving = add("engineMove");
    SoundHelper::playSingleInLayer("engineStay", 0, SoundSafeLoop::endless);
    SoundHelper::holdLayers(true);
    EXPECT_TRUE(idle.mute());
    EXPECT_TRUE(idle.isPlaying());

    SoundHelper::playSingleInLayer("engineMove", 0, SoundSafeLoop::endless);
    EXPECT_TRUE(moving.mute()) << "a loop started while held";
    EXPECT_FALSE(idle.mute()) << "the replaced loop's sound is left audible";
    // Two lengths take the loop past the end of its first round, so a muted loop must go on
    // starting new ones.
    skip(framesOf(2 * moving.length()));
    EXPECT_TRUE(moving.isPlaying());

    SoundHelper::holdLayers(false);
    EXPECT_FALSE(moving.mute());
    SoundHelper::holdLayers(true);
    SoundHelper::stopAllSounds();
    EXPECT_FALSE(moving.mute());
    SoundHelper::playSingleInLayer("engineStay", 0, SoundSafeLoop::endless);
    EXPECT_FALSE(idle.mute()) << "stopping lets go of the hold";
    SoundHelper::stopAllSounds();
}

TEST_F(SoundHelperTest, AnEndlessLoopEasesInAndStopsWhenFadedOut) {
    const Sound& sound = add("drift");
    InfiniteSoundLoop loop("drift", 200);
    loop._playTo(1, 20);
    skip(600);
    EXPECT_NEAR(loop._getCurrentVolume(), 0.990, 0.001);
    loop._playTo(0, 5);
    skip(20);
    // The fade is still running after 20 frames; the next one must both stop the sound and bring
    // the volume to exactly 0, not merely close to it.
    EXPECT_TRUE(sound.isPlaying());
    skip(1);
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_EQ(loop._getCurrentVolume(), 0);
}

}  // namespace
}  // namespace trx
