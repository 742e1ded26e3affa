/*
 * Plays clips from the application's sound folder and checks which playbacks count as playing and
 * what reaches the audio device. With the mixer closed, time moves only when a test advances the
 * Clock; with it open, SDL's disk driver writes the output to heard.raw in the data folder, and
 * peakWhile() reads the loudness back from there. SoundManager, Mixer and Clock are singletons
 * shared by both ways, so a test that opens the mixer closes it again. The last two tests damage
 * files, before or after a clip is made from them, and expect an error naming the file or a
 * playback that ends by itself.
 */
#include "platform/audio/SoundClip.hpp"
#include "platform/audio/SoundManager.hpp"
#include "platform/core/Errors.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/runtime/Clock.hpp"
#include "support/CapturedStderr.hpp"
#include "support/RuntimeFixture.hpp"

#include <fmt/core.h>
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
        // The name is both the stem of the file under sound/ and the key by which the manager
        // finds the sound later.
        const auto clip = make<SoundClip>(AppFolder::getInstance().resolve("sound/" + name + ".ogg"));
        return SoundManager::getInstance().addSound(name, clip, group, permanent);
    }

    /// The loudest sample that the device gets while `play` runs and for a moment after.
    int peakWhile(const std::function<void()>& play) {
        const std::string recording = dataFolder.path() + "/heard.raw";
        // SDL takes the driver and its output file from the environment when audio starts, so both
        // must be set before open().
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        {
            Mixer& mixer = Mixer::getInstance();
            EXPECT_TRUE(mixer.open());
            play();
            const auto written = [&] { return readFile(recording).size(); };
            // The goal is counted from what is already written once play() has returned, so
            // silence recorded earlier does not shorten the wait. The loop also ends if the mixer
            // closes by itself.
            const std::size_t enough = written() + 60000;  // a third of a second
            while (mixer.isOpen() && written() < enough) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            mixer.close();
        }
        const std::string bytes = readFile(recording);
        int peak = 0;
        // Samples are read as 16-bit little-endian, whose high bytes stand at the odd places:
        // 0x0500 is stored as 00 05 and counts as 5, and 0xFB00 as -5, so 5 again. The peak runs
        // from 0 to 128, and an empty recording gives 0.
        for (std::size_t at = 1; at < bytes.size(); at += 2)
            peak = std::max(peak, std::abs(static_cast<signed char>(bytes[at])));
        return peak;
    }
};

TEST_F(SoundTest, PlaybacksOverlapAndEndOnTheClockWithoutADevice) {
    Sound& sound = add("turbo");
    ASSERT_GT(sound.length(), 200);
    sound.play();
    // Counted from the first play() with a length of L, the second playback runs from L - 100 to
    // 2L - 100. The next advance stops at 2L - 101, when the first is long over and the second has
    // one unit left; two more pass its end.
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
    // After ten lengths a music played once would be over, so only the endless loops keep it going
    // until stopAll() is called.
    Clock::getInstance().advance(10 * music.length());
    effect.play();
    SoundManager::getInstance().stopAll();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(effect.isPlaying());
}

TEST_F(SoundTest, TheDeviceHearsEffectsAndStreamsUnlessTheirGroupIsMuted) {
    for (const char* name : {"engineMove", "Music"}) {
        SCOPED_TRACE(name);
        // The group bears the sound's own name, so muting it touches no other sound in the test.
        // It is muted before the sound is added to it.
        SoundGroup& group = SoundManager::getInstance().getGroup(name);
        group.setMute(true);
        Sound& sound = add(name, name);
        EXPECT_EQ(peakWhile([&] { sound.play(); }), 0);
        sound.stop();
        // The mute is lifted after play(), so this also shows that it acts on a playback already
        // under way. A peak above 4 needs a sample of more than about 1000 out of 32768.
        EXPECT_GT(peakWhile([&] { sound.play(), group.setMute(false); }), 4);
        sound.stop();
    }
}

TEST_F(SoundTest, ADamagedMissingOrCutFileIsNamed) {
    const std::string path = dataFolder.path() + "/broken.ogg";
    const auto failsNamingIt = testing::ThrowsMessage<IOError>(testing::HasSubstr("broken.ogg"));
    // Nothing has been written at this path yet, which makes this the missing file.
    EXPECT_THAT([&] { make<SoundClip>(path); }, failsNamingIt);

    const std::string whole = AppFolder::getInstance().read("sound/turbo.ogg");
    std::string spoiled = whole;
    // One flipped bit leaves the size and the page layout as they were, but breaks the checksum
    // that an Ogg page carries.
    spoiled[whole.size() / 2] ^= 1;
    // An Ogg page begins with "OggS", so the third cut falls exactly before a page: what is left
    // consists of whole pages and merely lacks the end of the stream.
    const std::pair<const char*, std::string> cases[] = {
        {"in its headers", whole.substr(0, 300)},
        {"in half", whole.substr(0, whole.size() / 2)},
        {"between two pages", whole.substr(0, whole.find("OggS", whole.size() / 2))},
        {"one bit changed", spoiled},
    };
    for (const auto& [damage, bytes] : cases) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the clip is made from it.
        std::ofstream(path, std::ios::binary) << bytes;
        EXPECT_THAT([&] { make<SoundClip>(path); }, failsNamingIt) << damage;
    }
}

// As when a file is cut or spoiled under a running game: the clip was read whole, the device decodes what is there.
TEST_F(SoundTest, APlaybackIsOverWhenTheDeviceEndsItEarlyOrCannotStartIt) {
    // The order matters: the clip is made while the file holds `whole`, and `bytes` replaces that
    // before the sound is added. Each call needs a name of its own, since it is both the file and
    // the key.
    const auto clipOf = [&](const std::string& name, const std::string& whole, const std::string& bytes) -> Sound& {
        const std::string path = dataFolder.path() + "/" + name + ".ogg";
        std::ofstream(path, std::ios::binary) << whole;
        const auto clip = make<SoundClip>(path);
        std::ofstream(path, std::ios::binary) << bytes;
        return SoundManager::getInstance().addSound(name, clip);
    };
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (dataFolder.path() + "/heard.raw").c_str(), 1);
    Mixer& mixer = Mixer::getInstance();
    ASSERT_TRUE(mixer.open());

    for (const char* name : {"turbo", "Music"}) {  // decoded when prepared, and streamed
        const std::string whole = AppFolder::getInstance().read(fmt::format("sound/{}.ogg", name));
        Sound* garbled = nullptr;
        // The complaint is captured while the sound is added, before play(). The x's are as many
        // as the file had bytes, so the size gives nothing away.
        const std::string problem = stderrOf([&] { garbled = &clipOf(name, whole, std::string(whole.size(), 'x')); });
        EXPECT_THAT(problem, IsOneLineAbout(fmt::format("{}.ogg", name)));
        garbled->play();
        EXPECT_FALSE(garbled->isPlaying()) << name;
    }

    const std::string whole = AppFolder::getInstance().read("sound/turbo.ogg");
    Sound& full = clipOf("full", whole, whole);
    Sound& cut = clipOf("cut", whole, whole.substr(0, whole.size() / 2));
    full.play();
    cut.play();
    // The cut half ends on the device after some 0.75 seconds, the whole 0.75 later. A loaded machine feeds the device
    // late and slows both alike, so the wait is long; it ends as soon as the cut one has.
    const auto started = std::chrono::steady_clock::now();
    while (cut.isPlaying() && std::chrono::steady_clock::now() - started < std::chrono::seconds(20))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(cut.isPlaying());
    EXPECT_TRUE(full.isPlaying());  // the clock has not moved, and the device still plays it
    mixer.close();
}

}  // namespace
}  // namespace trx
