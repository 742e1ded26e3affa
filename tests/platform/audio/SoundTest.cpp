#include "platform/audio/SoundClip.hpp"
#include "platform/audio/SoundManager.hpp"
#include "platform/core/Errors.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/runtime/Clock.hpp"
#include "support/RuntimeFixture.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace trx {
namespace {

class SoundTest : public RuntimeFixture {
protected:
    static Sound& add(const std::string& name, const char* group = "SFX", bool permanent = false) {
        const auto clip = make<SoundClip>(AppFolder::getInstance().resolve("sound/" + name + ".ogg"));
        return SoundManager::getInstance().addSound(name, clip, group, permanent);
    }

    /// The loudest sample that the device gets while `play` runs and for a moment after.
    int peakWhile(const std::function<void()>& play) {
        const std::string recording = dataFolder.path() + "/heard.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        {
            Mixer& mixer = Mixer::getInstance();
            EXPECT_TRUE(mixer.open());
            play();
            const auto written = [&] { return readFile(recording).size(); };
            const std::size_t enough = written() + 60000;  // a third of a second
            while (mixer.isOpen() && written() < enough) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            mixer.close();
        }
        const std::string bytes = readFile(recording);
        int peak = 0;
        for (std::size_t at = 1; at < bytes.size(); at += 2)
            peak = std::max(peak, std::abs(static_cast<signed char>(bytes[at])));
        return peak;
    }
};

TEST_F(SoundTest, PlaybacksOverlapAndEndOnTheClockWithoutADevice) {
    Sound& sound = add("turbo");
    ASSERT_GT(sound.length(), 200);
    sound.play();
    Clock::getInstance().advance(sound.length() - 100);
    sound.play();
    Clock::getInstance().advance(sound.length() - 1);
    EXPECT_TRUE(SoundManager::getInstance().soundIsPlaying("turbo"));
    Clock::getInstance().advance(2);
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_FALSE(Mixer::getInstance().isOpen());
}

TEST_F(SoundTest, EndlessPermanentMusicOutlastsStopAll) {
    Sound& music = add("Music", "BGM", true);
    Sound& effect = add("turbo");
    music.setLoops(Sound::endless);
    music.play();
    Clock::getInstance().advance(10 * music.length());
    effect.play();
    SoundManager::getInstance().stopAll();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(effect.isPlaying());
}

TEST_F(SoundTest, TheDeviceHearsEffectsAndStreamsUnlessTheirGroupIsMuted) {
    for (const char* name : {"engineMove", "Music"}) {
        SCOPED_TRACE(name);
        SoundGroup& group = SoundManager::getInstance().getGroup(name);
        group.setMute(true);
        Sound& sound = add(name, name);
        EXPECT_EQ(peakWhile([&] { sound.play(); }), 0);
        sound.stop();
        EXPECT_GT(peakWhile([&] { sound.play(), group.setMute(false); }), 4);
        sound.stop();
    }
}

TEST_F(SoundTest, ADamagedOrMissingFileIsNamed) {
    const std::string path = dataFolder.path() + "/broken.ogg";
    const auto failsNamingIt = testing::ThrowsMessage<IOError>(testing::HasSubstr("broken.ogg"));
    EXPECT_THAT([&] { make<SoundClip>(path); }, failsNamingIt);
    std::ofstream(path) << AppFolder::getInstance().read("sound/turbo.ogg").substr(0, 300);
    EXPECT_THAT([&] { make<SoundClip>(path); }, failsNamingIt);
}

}  // namespace
}  // namespace trx
