/*
 * Holds what the transitions share: checked easings, travel directions and the two pictures. A
 * subclass builds its images in createImages() and drops them in releaseImages(), and
 * setTextures() decides when each is called.
 */
#include "kelve/screen/transitions/ATransition.hpp"

#include "platform/core/Errors.hpp"
#include "platform/display/Texture.hpp"

namespace trx {

// The easing is looked up by the member `name`, which must therefore stay declared before
// `function`.
TransitionEasing::TransitionEasing(const char* easingName) : name(easingName), function(easingNamed(name)) {
    if (!function) throw ArgumentError("Invalid transiton: " + name);
}

TransitionEasing::TransitionEasing(Easing custom) : name("custom"), function(custom) {
    if (!function) throw ArgumentError("Transition must be either a string or a function");
}

ATransition::ATransition(std::string mode, double duration, Color background)
    : defaultMode(std::move(mode)), defaultDuration(duration), backgroundColor(background) {
    setTouchable(false);
    setBlendMode(BlendMode::None);
}

Point ATransition::directionOf(std::string_view mode) {
    if (mode == LEFT2RIGHT) return {1, 0};
    if (mode == RIGHT2LEFT) return {-1, 0};
    if (mode == TOP2BOTTOM) return {0, 1};
    if (mode == BOTTOM2TOP) return {0, -1};
    return {};
}

void ATransition::setTextures(Texture* first, Texture* second) {
    // Images of the former pair go before its textures are let go. With a null among the new ones
    // no images are made, so passing two nulls is the way to clean up.
    releaseImages();
    _firstTexture = first;
    _secondTexture = second;
    if (first && second) createImages();
}

void ATransition::onDispose() {
    onTransitionComplete_Sig.removeAll();
    setTextures(nullptr, nullptr);
    Sprite::onDispose();
}

}  // namespace trx
