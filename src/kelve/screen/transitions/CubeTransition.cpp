/*
 * Hangs the old and the new picture on two faces of one 3D sprite and tweens that sprite by a
 * quarter turn. turnFor() turns a direction into poses: the reset applies the second face's, and
 * the start tweens the cube to its end pose. The tween leaves from wherever the cube stands, so
 * resetAnimation() has to come before each start.
 */
#include "kelve/screen/transitions/CubeTransition.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/display/Animator.hpp"
#include "platform/display/Image.hpp"

namespace trx {

CubeTransition::CubeTransition(std::string mode, double duration, TransitionEasing easing, Color background)
    : ATransition(std::move(mode), duration, background),
      transition(std::move(easing)),
      _cube(addChild(make<CulledSprite3D>())),
      _secondFace(_cube->addChild(make<Sprite3D>())),
      _firstFace(_cube->addChild(make<Sprite3D>())) {}

void CubeTransition::createImages() {
    _firstFace->addChild(make<Image>(_firstTexture));
    _secondFace->addChild(make<Image>(_secondTexture));
}

// The cube and its faces outlive a run. The tweens go first, so that none keeps turning the cube
// once its pictures are gone.
void CubeTransition::releaseImages() {
    removeTweens(_cube);
    _firstFace->disposeChildren();
    _secondFace->disposeChildren();
}

CubeTransition::CubeTween::CubeTween(CulledSprite3D& cube, double seconds, const Pose& end)
    : FrameDelayedTween(&cube, seconds) {
    to(Prop::X, end.x);
    to(Prop::Y, end.y);
    to(Prop::Z, end.z);
    to(Prop::RotationX, end.rotationX);
    to(Prop::RotationY, end.rotationY);
}

void CubeTransition::Pose::applyTo(Sprite3D& sprite) const {
    sprite.setPosition(x, y);
    sprite.setZ(z);
    sprite.setRotationX(rotationX);
    sprite.setRotationY(rotationY);
}

// With l2r and a width of 320, the second face stands at z 320, turned by 90 degrees. The cube's
// turn of -90 degrees cancels that angle and carries the z of 320 to an x of -320, which the
// cube's own x of 320 brings back to 0. Empty without parameters, without a second texture or for
// an unknown mode.
std::optional<CubeTransition::Turn> CubeTransition::turnFor(const std::optional<TransitionParams>& params) const {
    if (!params || !_secondTexture) return {};
    constexpr double quarter = pi / 2;
    const double width = _secondTexture->width();
    const double height = _secondTexture->height();

    if (params->mode == LEFT2RIGHT)
        return Turn{{.z = width, .rotationY = quarter}, {.x = width, .rotationY = -quarter}};
    if (params->mode == RIGHT2LEFT)
        return Turn{{.x = width, .rotationY = -quarter}, {.z = width, .rotationY = quarter}};
    if (params->mode == TOP2BOTTOM)
        return Turn{{.z = height, .rotationX = -quarter}, {.y = height, .rotationX = quarter}};
    if (params->mode == BOTTOM2TOP)
        return Turn{{.y = height, .rotationX = quarter}, {.z = height, .rotationX = -quarter}};
    return {};
}

void CubeTransition::resetAnimation(const std::optional<TransitionParams>& params) {
    const auto turn = turnFor(params);
    if (!turn) return;
    Pose{}.applyTo(*_cube);
    turn->secondFace.applyTo(*_secondFace);
}

void CubeTransition::startAnimation(const std::optional<TransitionParams>& params) {
    const auto turn = turnFor(params);
    // Completion is signalled even without a turn, or whoever waits for it would never go on.
    if (!turn) return onTransitionComplete_Sig.dispatch();

    const auto tween = make<CubeTween>(*_cube, defaultDuration, turn->cubeAtEnd);
    tween->ease(transition.function)
        .delay(params->delay)
        .repeat(params->repeatCount, params->reverse)
        .onComplete({this, [this] { onTransitionComplete_Sig.dispatch(); }});
    Animator::getInstance().add(tween);
}

}  // namespace trx
