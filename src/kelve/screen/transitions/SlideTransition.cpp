/*
 * Moves two images along one travel vector: the old one starts at the origin and the new one ends
 * there. TimedTransition supplies the progress, and each image has its own easing.
 */
#include "kelve/screen/transitions/SlideTransition.hpp"

#include "platform/display/Image.hpp"

namespace trx {

SlideTransition::SlideTransition(std::string mode, double duration, TransitionEasing frontEasing,
                                 TransitionEasing backEasing, Color background)
    : TimedTransition(std::move(mode), duration, background),
      frontTransition(std::move(frontEasing)),
      backTransition(std::move(backEasing)) {}

void SlideTransition::createImages() {
    _backImage = addChild(make<Image>(_firstTexture));
    _frontImage = addChild(make<Image>(_secondTexture));
}

void SlideTransition::releaseImages() {
    _frontImage.disposeAndReset();
    _backImage.disposeAndReset();
}

void SlideTransition::takeStartingPose() {
    takePose(0);
    // Comes last, since takePose() shows the image. On a first reset the direction is still zero,
    // which puts both images at the origin, where the new picture would cover the old.
    _frontImage->setVisible(false);
}

void SlideTransition::takePose(double progress) {
    const Point travel{_direction.x * _firstTexture->width(), _direction.y * _firstTexture->height()};
    _frontImage->setVisible(true);
    // With a travel of 320 to the right and both easings at 0.25, the front is at -240 and the
    // back at 80, edge to edge.
    _frontImage->setPosition(travel * (frontTransition.function(progress) - 1));
    _backImage->setPosition(travel * backTransition.function(progress));
}

}  // namespace trx
