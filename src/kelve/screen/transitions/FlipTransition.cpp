/*
 * Gives one image half a turn about its centre and swaps its texture on the way, so that a single
 * image serves for both sides. TimedTransition drives it, asking for the starting pose on a reset
 * and then for poses by progress.
 */
#include "kelve/screen/transitions/FlipTransition.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite3D.hpp"

namespace trx {

namespace {
/// How far the card has backed away when it is edge-on.
constexpr double greatestDepth = 300;
}  // namespace

FlipTransition::FlipTransition(std::string mode, double duration, TransitionEasing easing, Color background)
    : TimedTransition(std::move(mode), duration, background),
      transition(std::move(easing)),
      _card(addChild(make<Sprite3D>())) {}

// Pivot and position are equal, so the picture stays in place while the card turns, and the image
// is mirrored, about the centre.
void FlipTransition::createImages() {
    _image = _card->addChild(make<Image>(_firstTexture));
    const int centerX = half(_image->width());
    const int centerY = half(_image->height());
    for (DisplayObject* object : std::initializer_list<DisplayObject*>{_card, _image}) {
        object->setPivot(centerX, centerY);
        object->setPosition(centerX, centerY);
    }
}

void FlipTransition::releaseImages() {
    _image.disposeAndReset();
}

// The card outlives the images, so the half turn that the last run left on it has to be undone
// here.
void FlipTransition::takeStartingPose() {
    _card->setZ(0);
    _card->setRotationX(0);
    _card->setRotationY(0);
    _image->setScale(1);
    _image->setTexture(_firstTexture);
}

void FlipTransition::takePose(double progress) {
    const double eased = transition.function(progress);
    const bool frontSeen = _card->eyePosition().z < 0;

    _card->setRotationY(_direction.x * pi * eased);
    _card->setRotationX(_direction.y * pi * eased);
    // Backs away and comes back evenly: an eased value of 0.25 gives 150, 0.5 the full 300, and 1
    // gives 0 again.
    _card->setZ((eased < 0.5 ? eased : 1 - eased) * 2 * greatestDepth);

    // The back is seen mirrored, so its picture is mirrored once more.
    const double mirror = frontSeen ? 1 : -1;
    _image->setScale(_direction.x != 0 ? mirror : 1, _direction.y != 0 ? mirror : 1);
    _image->setTexture(frontSeen ? _firstTexture : _secondTexture);
}

}  // namespace trx
