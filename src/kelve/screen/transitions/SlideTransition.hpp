#pragma once

#include "kelve/screen/transitions/TimedTransition.hpp"

namespace trx {

class Image;

/// Slides the new screen in, in front, while the old one slides out behind it.
class SlideTransition : public TimedTransition {
public:
    SlideTransition(std::string mode, double duration, TransitionEasing frontEasing = "linear",
                    TransitionEasing backEasing = "linear", Color background = 0);

    TransitionEasing frontTransition;
    TransitionEasing backTransition;

protected:
    void createImages() override;
    void releaseImages() override;
    void takeStartingPose() override;
    void takePose(double progress) override;

private:
    Ref<Image> _frontImage;
    Ref<Image> _backImage;
};

}  // namespace trx
