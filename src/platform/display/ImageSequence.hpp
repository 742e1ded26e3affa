#pragma once

#include "platform/display/Image.hpp"

#include <vector>

namespace trx {

/// An image that steps through frames on the tween clock.
class ImageSequence : public Image {
public:
    /// Throws an ArgumentError without frames.
    ImageSequence(std::vector<Ref<Texture>> frames, double framesPerSecond, bool loop = false);

    /// From the first frame.
    void play();
    void stop();
    bool playing() const { return _playing; }
    int numFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const { return static_cast<int>(_frame); }

    /// When the last frame's time is over, in every round.
    Signal<> completed;

private:
    void advance(double seconds);

    std::vector<Ref<Texture>> _frames;
    double _framesPerSecond;
    bool _loop;
    bool _playing = false;
    double _frame = 0;
};

}  // namespace trx
