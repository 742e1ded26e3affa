#pragma once

#include <initializer_list>
#include <string_view>

namespace trx {

class Sound;

/// The ways in which scenes and effects play sounds. Each gives the sound it started, or null.
///
/// `ignoreWhenPlayingID` names a suppression group, which every sound ever asked for under that name has joined:
/// nothing starts while one of them plays. The empty name is no group.
class SoundHelper {
public:
    using Ids = std::initializer_list<std::string_view>;

    /// The layer of the engine's sounds.
    static constexpr int Layer_0 = 0;

    static Sound* play(std::string_view soundId, double volume = 1, std::string_view ignoreWhenPlayingID = {});
    /// Plays one of the sounds at the volume it has.
    static Sound* playRandom(Ids ids);
    static Sound* playRandomAdvanced(double volume, std::string_view ignoreWhenPlayingID, Ids ids);

    /// Replaces what the layer plays by `loop` + 1 passes of a sound, which overlap by `offsetLoop` milliseconds.
    static void playSingleInLayer(std::string_view soundId, int layer, int loop = 0, double offsetLoop = 200);
    /// Silences the layers' loops, those started later included, or lets them be heard again. They go on playing
    /// unheard, so that they are in step when the scene plays again.
    static void holdLayers(bool held);
    /// Stops the layers' loops and lets them be heard again; all other sounds go on.
    static void stopAllSounds();
};

}  // namespace trx
