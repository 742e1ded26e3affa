/*
 * Starts one-off sounds, random picks and layered loops. The one-off and random paths end in
 * findSound(), which logs an unknown id and gives null; a suppression group is checked before
 * that. Layered loops live in a singleton, one per layer number, whose frame callback starts their
 * next passes. Holding the layers mutes those loops without interrupting their timing.
 */
#include "game/utils/sound/SoundHelper.hpp"

#include "game/utils/sound/SoundSafeLoop.hpp"
#include "kelve/utils/logger/Logger.hpp"
#include "platform/audio/SoundManager.hpp"
#include "platform/core/MissingContent.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/runtime/FrameLoop.hpp"

#include <algorithm>
#include <map>

namespace trx {
namespace {

struct SoundLayers : Owner {
    SoundLayers() {
        FrameLoop::getInstance().on(FrameLoop::Phase::Timers).add(this, [this] {
            for (auto& [layer, loop] : loops) loop._update();
        });
    }

    /// Mutes the loop's sound while the layers are held.
    void hear(SoundSafeLoop& loop) const {
        // Called for a new loop as well as on a change of `held`, so a loop started during a hold
        // is muted from the outset.
        if (Sound* sound = loop._sound) sound->setMute(held);
    }
    /// Ends the loop and leaves its sound audible for others.
    static void release(SoundSafeLoop& loop) {
        // SoundSafeLoop has no destructor that stops its sound, so a loop has to be released
        // before it is replaced or erased.
        loop.stop();
        if (Sound* sound = loop._sound) sound->setMute(false);
    }

    std::map<int, SoundSafeLoop> loops;
    bool held = false;
};

// Groups only grow: an id stays a member once it has been asked for under the group's name.
struct SuppressionGroups {
    std::map<std::string, std::vector<std::string>, std::less<>> members;
};

/// Makes the sound a member of the group, and tells whether any member is playing.
bool joinAndCheck(std::string_view soundId, std::string_view groupName) {
    auto& groups = singleton<SuppressionGroups>().members;
    auto group = groups.find(groupName);
    if (group == groups.end()) group = groups.try_emplace(std::string(groupName)).first;

    std::vector<std::string>& ids = group->second;
    // The sound joins even when the answer then keeps it from starting. Being a member, it also
    // blocks itself while it is still playing.
    if (std::ranges::find(ids, soundId) == ids.end()) ids.emplace_back(soundId);
    return std::ranges::any_of(ids, [](const auto& id) { return SoundManager::getInstance().soundIsPlaying(id); });
}

Sound* findSound(std::string_view soundId) {
    Sound* sound = MissingContent::unless(SoundManager::getInstance().getSound(soundId), soundId);
    if (!sound) Logger::logWarn("SoundHelper", ".playRandom() Sound with id {0} not found!", soundId);
    return sound;
}

std::string_view pickOne(SoundHelper::Ids ids) {
    // Without this, an empty list would be read at index 0.
    if (ids.size() == 0) return {};
    // The cast cuts the fraction: with 3 ids, a draw of 0.7 gives 2.1 and picks index 2.
    return ids.begin()[static_cast<std::size_t>(static_cast<double>(ids.size()) * randomUnit())];
}

}  // namespace

Sound* SoundHelper::play(std::string_view soundId, double volume, std::string_view ignoreWhenPlayingID) {
    if (!ignoreWhenPlayingID.empty() && joinAndCheck(soundId, ignoreWhenPlayingID)) return nullptr;
    Sound* sound = findSound(soundId);
    if (!sound) return nullptr;
    sound->setVolume(volume);
    sound->play();
    return sound;
}

Sound* SoundHelper::playRandom(Ids ids) {
    Sound* sound = findSound(pickOne(ids));
    if (sound) sound->play();
    return sound;
}

Sound* SoundHelper::playRandomAdvanced(double volume, std::string_view ignoreWhenPlayingID, Ids ids) {
    // The pick comes before the group check, so just the chosen id joins the group, and a blocked
    // pick is not replaced by another.
    return play(pickOne(ids), volume, ignoreWhenPlayingID);
}

void SoundHelper::playSingleInLayer(std::string_view soundId, int layer, int loop, double offsetLoop) {
    auto& layers = singleton<SoundLayers>();
    auto& loops = layers.loops;
    if (const auto current = loops.find(layer); current != loops.end()) SoundLayers::release(current->second);
    SoundSafeLoop& started = loops.insert_or_assign(layer, SoundSafeLoop(soundId, loop, offsetLoop)).first->second;
    // The mute state is applied before the first pass, which would otherwise be audible during a
    // hold.
    layers.hear(started);
    started.play();
}

void SoundHelper::holdLayers(bool held) {
    auto& layers = singleton<SoundLayers>();
    layers.held = held;
    for (auto& [layer, loop] : layers.loops) layers.hear(loop);
}

void SoundHelper::stopAllSounds() {
    // Looks without creating: if no layer was ever used, there is nothing to stop and no frame
    // callback to register.
    SoundLayers* layers = existingSingleton<SoundLayers>();
    if (!layers) return;
    layers->held = false;
    for (auto& [layer, loop] : layers->loops) SoundLayers::release(loop);
    layers->loops.clear();
}

}  // namespace trx
