/*
 * Adds elapsed time to a fractional frame position and shows the frame of its whole part.
 */
#include "platform/display/ImageSequence.hpp"

#include "platform/display/Animator.hpp"

namespace trx {

ImageSequence::ImageSequence(std::vector<Ref<Texture>> frames, double framesPerSecond, bool loop)
    : Image(frames.empty() ? nullptr : frames.front()),
      _frames(std::move(frames)),
      _framesPerSecond(framesPerSecond),
      _loop(loop) {}

void ImageSequence::play() {
    _frame = 0;
    _playing = true;
    setTexture(_frames.front());
    Animator::getInstance().advanced.add(this, &ImageSequence::advance);
}

void ImageSequence::stop() {
    _playing = false;
    Animator::getInstance().advanced.remove(this, &ImageSequence::advance);
}

void ImageSequence::advance(double seconds) {
    _frame += seconds * _framesPerSecond;
    const bool roundOver = _frame >= numFrames();
    // Looping keeps the surplus time: with 4 frames, 5.5 becomes 1.5. Otherwise the last index, 3,
    // is held.
    if (roundOver) _frame = _loop ? std::fmod(_frame, numFrames()) : numFrames() - 1;
    if (roundOver && !_loop) stop();
    setTexture(_frames[static_cast<std::size_t>(_frame)]);
    // Dispatched last, so a listener that calls play() does not have its restart overwritten.
    if (roundOver) completed.dispatch();
}

}  // namespace trx
