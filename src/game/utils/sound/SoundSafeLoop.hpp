#pragma once

#include "platform/core/Object.hpp"

#include <cstdint>
#include <limits>
#include <string_view>

namespace trx {

class Sound;

/// Repeats a sound by starting it again shortly before it ends, so that the passes overlap and no seam is heard.
class SoundSafeLoop {
public:
    static constexpr int endless = std::numeric_limits<std::int32_t>::max();

    /// The sound plays `loop` + 1 times; `offset` is the overlap in milliseconds.
    explicit SoundSafeLoop(std::string_view soundId, int loop = 1, double offset = 50);

    void play();
    void stop();
    /// To be called once a frame.
    void _update();

    /// Null if no sound has the id.
    Weak<Sound> _sound;

private:
    void startPass();

    int _repeats;
    std::int64_t _passes = 0;
    double _passMilliseconds = 0;
    double _nextStart = std::numeric_limits<double>::infinity();
};

}  // namespace trx
