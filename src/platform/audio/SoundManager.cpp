/*
 * Keeps sounds and groups in two maps by name, and pauses or resumes the whole Mixer as the game
 * leaves or enters the foreground. addSound() ties the parts together: it prepares the clip,
 * disposes the name's former sound, makes the new one and enters it in its group, so that later
 * changes to the group reach it.
 */
#include "platform/audio/SoundManager.hpp"

#include "platform/audio/SoundClip.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Lifecycle.hpp"

namespace trx {

SoundManager& SoundManager::getInstance() {
    return singleton<SoundManager>();
}

SoundManager::SoundManager() {
    if (!Clock::getInstance().isVirtual()) Mixer::getInstance().open();
    Lifecycle::getInstance().deactivated.add(this, [] { Mixer::getInstance().setPaused(true); });
    Lifecycle::getInstance().activated.add(this, [] { Mixer::getInstance().setPaused(false); });
}

SoundGroup& SoundManager::getGroup(std::string_view name) {
    // A new name first inserts a null Ref, which the next line fills through this reference.
    auto& group = _groups[std::string(name)];
    if (!group) group = make<SoundGroup>(std::string(name));
    return *group;
}

Sound& SoundManager::addSound(std::string_view name, Ref<SoundClip> clip, std::string_view group, bool permanent) {
    if (!clip) throw ArgumentError("[SoundManager] no clip for the sound " + std::string(name));
    // Comes before the map is touched, so an exception here leaves the sound that had the name in
    // place.
    Mixer::getInstance().prepare(*clip);
    Ref<Sound>& sound = _sounds[std::string(name)];
    sound.disposeAndReset();
    sound = make<Sound>(std::string(name), std::move(clip), getGroup(group), permanent);
    // The group holds sounds weakly; the Ref in _sounds is what keeps this one alive.
    sound->group()._sounds.emplace_back(sound);
    return *sound;
}

Sound* SoundManager::getSound(std::string_view name) const {
    const auto entry = _sounds.find(name);
    return entry == _sounds.end() ? nullptr : entry->second.get();
}

bool SoundManager::soundIsPlaying(std::string_view name) const {
    const Sound* sound = getSound(name);
    return sound && sound->isPlaying();
}

void SoundManager::stopAll() {
    for (const auto& [name, sound] : _sounds) {
        if (!sound->permanent()) sound->stop();
    }
}

}  // namespace trx
