#pragma once

#include "kelve/screen/transitions/ITransition.hpp"
#include "platform/display/Easing.hpp"
#include "platform/display/Sprite.hpp"

namespace trx {

/// An easing given by its name, such as "easeInOut", or as a function. Throws an ArgumentError for neither.
struct TransitionEasing {
    TransitionEasing(const char* easingName);
    TransitionEasing(Easing custom);

    std::string name;
    Easing function;
};

/// Base of the transitions: an untouchable sprite of opaque pictures, each as large as the stage.
class ATransition : public Sprite, public ITransition {
public:
    void setTextures(Texture* first, Texture* second) final;

    /// Only kept: the direction comes from the parameters.
    std::string defaultMode;
    /// In seconds.
    double defaultDuration;
    /// The stage's colour while the animation runs.
    Color backgroundColor;

protected:
    ATransition(std::string mode, double duration, Color background);

    /// The way in which the pictures travel: one step along an axis, or (0, 0) for a text that is no direction.
    static Point directionOf(std::string_view mode);

    virtual void createImages() = 0;
    virtual void releaseImages() = 0;
    void onDispose() override;

    Ref<Texture> _firstTexture;
    Ref<Texture> _secondTexture;
};

}  // namespace trx
