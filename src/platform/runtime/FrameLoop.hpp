#pragma once

#include "platform/core/Signal.hpp"

#include <array>
#include <utility>

namespace trx {

/// The order of one frame. Each phase is a signal that gets the seconds since the last frame.
class FrameLoop {
public:
    enum class Phase {
        Input,    ///< keys, touches, activation
        Timers,   ///< timers, finished file reads, service reports
        Update,   ///< scene hand-over and update, then the screen manager
        Animate,  ///< tweens and per-frame listeners of the display list
        Draw,
        Commit,  ///< the frame's store flushes become one transaction
    };

    static FrameLoop& getInstance();

    Signal<double>& on(Phase phase) { return _phases[static_cast<std::size_t>(phase)]; }

    /// Runs every phase, each listener behind the error edge, then frees the objects that the frame let go of.
    void runFrame(double seconds, bool shown = true);
    /// False in a frame that nobody will see. It runs like any other, drawing included, but spares the GPU.
    bool frameIsShown() const { return _shown; }
    void runPhase(Phase phase, double seconds);

    /// Said in the draw phase of a frame that would look exactly like the last one shown: the window keeps its
    /// picture, and the runtime does not swap.
    void keepPicture() { _pictureKept = true; }
    bool pictureKept() const { return _pictureKept; }
    /// The window's picture is to be drawn afresh in the next frame, whether or not anything changed: it was exposed,
    /// or shown again.
    void requestPicture() { _pictureRequested = true; }
    /// Whether a picture was requested since the last call.
    bool takePictureRequest() { return std::exchange(_pictureRequested, false); }

    /// Frames a second that the runtime holds.
    double frameRate() const { return _frameRate; }
    void setFrameRate(double rate) { _frameRate = rate; }
    long frameCount() const { return _frameCount; }

    /// Hands the heap that is free at the end of this frame, after the objects are freed, back to the system. For
    /// after a screen change, which lets go of much at once; the heap otherwise keeps what is freed for reuse.
    void giveBackFreedMemory() { _givesBackMemory = true; }

private:
    std::array<Signal<double>, 6> _phases;
    double _frameRate = 60;
    long _frameCount = 0;
    bool _shown = true;
    bool _pictureKept = false;
    bool _pictureRequested = true;
    bool _givesBackMemory = false;
};

}  // namespace trx
