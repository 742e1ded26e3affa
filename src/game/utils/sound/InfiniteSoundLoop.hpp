#pragma once

#include "game/utils/sound/SoundSafeLoop.hpp"

#include <optional>
#include <string>

namespace trx {

/// An endless loop whose volume eases towards a target, frame by frame.
class InfiniteSoundLoop : public Owner {
public:
    /// `offset` is the overlap of two passes in milliseconds. With `whenVolume0Dispose` a fade to 0 stops the loop.
    InfiniteSoundLoop(std::string soundId, double offset, bool whenVolume0Dispose = true);
    ~InfiniteSoundLoop();

    /// Each frame closes 1 / `time` of the distance to `endVolume`.
    void _playFromTo(double startVolume, double endVolume, double time);
    void _playTo(double endVolume, double time);
    /// Starts afresh, and is at full volume a frame later.
    void _play();
    void _stop();
    double _getCurrentVolume() const;
    /// Stops for good. Destruction does the same.
    void _dispose();

private:
    static constexpr double closeEnough = 0.01;

    void tick();

    std::string _soundId;
    double _offset;
    bool _stopsAtSilence;
    std::optional<SoundSafeLoop> _loop;
    double _targetVolume = 0;
    double _divisor = 1;
    bool _easing = false;
    bool _disposed = false;
};

}  // namespace trx
