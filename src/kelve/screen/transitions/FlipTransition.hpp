#pragma once

#include "kelve/screen/transitions/TimedTransition.hpp"

namespace trx {

class Image;
class Sprite3D;

/// Turns the old screen over like a card that has the new one on its back.
class FlipTransition : public TimedTransition {
public:
    FlipTransition(std::string mode, double duration, TransitionEasing easing = "linear", Color background = 0);

    TransitionEasing transition;

protected:
    void createImages() override;
    void releaseImages() override;
    void takeStartingPose() override;
    void takePose(double progress) override;

private:
    Ref<Sprite3D> _card;
    Ref<Image> _image;
};

}  // namespace trx
