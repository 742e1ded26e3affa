/*
 * Plays clips through SDL_mixer, decoded effects on 32 channels and one streamed clip on the music
 * player. A clip is loaded when it is first prepared or played, and stays cached by path until the
 * device closes. Starting a playback writes a new serial into its channel's slot and returns it in
 * the Voice. Later calls compare the two, so a Voice whose channel has been stopped or taken over
 * cannot touch the newer sound.
 */
#include "platform/audio/Mixer.hpp"

#include "platform/audio/SoundClip.hpp"
#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/runtime/QuietOutput.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace trx {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 512;  // 12 ms
constexpr int effectChannels = 32;
// One past the last effect channel. SDL_mixer never sees this number: it selects the music calls
// and the extra slot in `serials`.
constexpr int streamChannel = effectChannels;
constexpr int stopFadeMilliseconds = 40;

int scaled(double share, int full) {
    return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * full));
}

void setLevels(int channel, double volume, double pan) {
    if (channel == streamChannel) {
        Mix_VolumeMusic(scaled(volume, MIX_MAX_VOLUME));
        return;
    }
    Mix_Volume(channel, scaled(volume, MIX_MAX_VOLUME));
    // Panning only turns down the far side: a pan of 0.5 gives 128 on the left, while 1.5 on the
    // right is clamped to 255. The stream has returned above, so its pan is ignored.
    Mix_SetPanning(channel, static_cast<Uint8>(scaled(1 - pan, 255)), static_cast<Uint8>(scaled(1 + pan, 255)));
}

// Gives -1 when all are busy. A channel that is still fading out counts as playing.
int freeEffectChannel() {
    for (int channel = 0; channel < effectChannels; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    return -1;
}

}  // namespace

struct Mixer::Device {
    /// One of the two is set, or neither for a file that could not be decoded.
    struct Track {
        Mix_Chunk* samples = nullptr;
        Mix_Music* stream = nullptr;
    };

    // Playback halts before the samples it reads are freed, and they are freed while the mixer is
    // still open.
    ~Device() {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, track] : tracks) {
            Mix_FreeChunk(track.samples);
            Mix_FreeMusic(track.stream);
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const Track& trackOf(const SoundClip& clip) {
        // The entry is made before loading, so a file that fails stays as an empty track: it is
        // reported once and not tried again while the device is open.
        const auto [entry, isNew] = tracks.try_emplace(clip.path());
        Track& track = entry->second;
        if (!isNew) return track;
        if (clip.streamed()) {
            track.stream = Mix_LoadMUS(clip.path().c_str());
        } else {
            track.samples = Mix_LoadWAV(clip.path().c_str());
        }
        if (!track.stream && !track.samples) printProblem("Cannot decode " + clip.path() + ": " + Mix_GetError());
        return track;
    }

    // A stopped channel's slot holds 0, so without the first test a Voice that was never started
    // would match it.
    bool isCurrent(Voice voice) const { return voice.serial != 0 && serials[voice.channel] == voice.serial; }

    std::unordered_map<std::string, Track> tracks;
    std::array<unsigned, effectChannels + 1> serials{};
    unsigned lastSerial = 0;
};

Mixer& Mixer::getInstance() {
    return singleton<Mixer>();
}

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

bool Mixer::open() {
    if (_device) return true;
    const QuietStderr quiet;  // without a sound card, ALSA lists every device that it tried
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // No change of format is allowed: the clips have this rate, so nothing is resampled while they load.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(effectChannels);
    _device = std::make_unique<Device>();
    return true;
}

void Mixer::close() {
    _device.reset();
}

void Mixer::prepare(const SoundClip& clip) {
    if (_device) _device->trackOf(clip);
}

Mixer::Voice Mixer::play(const SoundClip& clip, int repeats, double volume, double pan) {
    if (!_device) return {};
    const Device::Track& track = _device->trackOf(clip);
    const int channel = track.stream ? streamChannel : track.samples ? freeEffectChannel() : -1;
    // Unlike an empty Voice, which hasEnded() never reports as ended, a refused one has ended at
    // once.
    const Voice refused{.refused = true};
    if (channel < 0) return refused;

    // Set before the start, so that the first samples do not sound at the levels the channel had
    // before.
    setLevels(channel, volume, pan);
    const int started = track.stream
                            ? Mix_PlayMusic(track.stream, repeats < 0 ? -1 : repeats + 1)  // counts passes, not repeats
                            : Mix_PlayChannel(channel, track.samples, std::max(repeats, -1));
    if (started < 0) return refused;
    _device->serials[channel] = ++_device->lastSerial;
    return {channel, _device->lastSerial};
}

bool Mixer::hasEnded(Voice voice) const {
    if (voice.refused) return true;
    if (!_device || voice.serial == 0) return false;
    if (!_device->isCurrent(voice)) return true;
    return voice.channel == streamChannel ? Mix_PlayingMusic() == 0 : Mix_Playing(voice.channel) == 0;
}

void Mixer::adjust(Voice voice, double volume, double pan) {
    if (_device && _device->isCurrent(voice)) setLevels(voice.channel, volume, pan);
}

void Mixer::stop(Voice voice) {
    if (!_device || !_device->isCurrent(voice)) return;
    // Cleared before the fade, so the Voice counts as ended at once although the channel sounds
    // for up to 40 ms more.
    _device->serials[voice.channel] = 0;
    if (voice.channel == streamChannel) {
        Mix_HaltMusic();  // a fade would block the next start
    } else if (Mix_FadeOutChannel(voice.channel, stopFadeMilliseconds) == 0) {
        Mix_HaltChannel(voice.channel);  // a silent channel does not fade
    }
}

void Mixer::setPaused(bool paused) {
    if (!_device) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace trx
