#pragma once

#include "platform/audio/Sound.hpp"
#include "platform/audio/SoundGroup.hpp"

#include <map>
#include <string_view>

namespace trx {

/// The game's sounds by name, in groups. They pause, as the runtime clock does, while the game is in the background.
class SoundManager : public Owner {
public:
    static constexpr const char* GROUP_SFX = "SFX";
    static constexpr const char* GROUP_UI = "UI";
    static constexpr const char* GROUP_BGM = "BGM";

    static SoundManager& getInstance();
    /// Opens the audio device, unless the game runs on the virtual clock.
    SoundManager();

    /// Made on first use.
    SoundGroup& getGroup(std::string_view name);

    /// Registers a clip. A sound that had the name is stopped and replaced.
    Sound& addSound(std::string_view name, Ref<SoundClip> clip, std::string_view group = GROUP_SFX,
                    bool permanent = false);
    /// Null for an unknown name.
    Sound* getSound(std::string_view name) const;
    bool soundIsPlaying(std::string_view name) const;
    /// Stops every sound that is not permanent.
    void stopAll();

private:
    std::map<std::string, Ref<SoundGroup>, std::less<>> _groups;
    std::map<std::string, Ref<Sound>, std::less<>> _sounds;
};

}  // namespace trx
