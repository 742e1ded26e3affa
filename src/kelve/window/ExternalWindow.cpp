/*
 * Runs a window from its arrival on the stage to its close request, with an optional animation at
 * either end. A barrier covers the stage beneath the content in graphics. Opening sets _animating
 * until onAnimationInEnded(); both closing calls pass beginClosing(), which lets one through, and
 * lead to sendCloseRequest(). A custom animateIn() or animateOut() must see to it that
 * onAnimationInEnded() or onAnimationOutEnded() is called, or the content stays untouchable or the
 * close request is never sent.
 */
#include "kelve/window/ExternalWindow.hpp"

#include "kelve/utils/FrameDelayedTween.hpp"
#include "platform/display/Animator.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"

namespace trx {

namespace {
constexpr double inSeconds = 0.4;
constexpr double outSeconds = 0.2;
}  // namespace

using enum ExternalWindowAnimations;

ExternalWindow::ExternalWindow(Value params)
    : GameEventOwner(static_cast<Sprite&>(*this)),
      _params(std::move(params)),
      graphics(make<Sprite3D>()),
      barrier(make<Sprite>()) {}

void ExternalWindow::onAddedToStage() {
    // The quad marks the setup as done, so a second adding to the stage changes nothing. It is
    // made this late because its size comes from the stage.
    if (barrierQuad) return;
    barrierQuad = barrier->addChildAt(make<Quad>(stage()->stageWidth(), stage()->stageHeight(), _barrierColor), 0);
    barrier->setAlpha(_barrierAlpha);
    barrier->touched.add(this, &ExternalWindow::onBarrierTouched);
    addChildAt(barrier, 0);
    addChild(graphics);
    setListenToGameEvents(true);
    initialize();
}

void ExternalWindow::onDispose() {
    preventWindowClosing = false;
    disposeOwnership();
    onCloseRequest_Sig.removeAll();
    // Disposed by hand, since a window that never reached the stage has not taken them as
    // children.
    barrier->dispose();
    graphics->dispose();
    Sprite::onDispose();
}

void ExternalWindow::setBarrier_alpha(double alpha) {
    _barrierAlpha = alpha;
    barrier->setAlpha(alpha);
}

void ExternalWindow::setBarrier_color(Color color) {
    _barrierColor = color;
    if (barrierQuad) barrierQuad->setColor(color);
}

// With useBounds, the content's offset counts as part of its size: on a stage 1000 wide, content
// from 20 to 420 gets x 290, otherwise 300.
void ExternalWindow::centerGraphics(bool useBounds) {
    const Stage& stage = Stage::getInstance();
    const Rectangle bounds = graphics->bounds();
    graphics->setPosition(half(stage.stageWidth()) - half(useBounds ? bounds.right() : bounds.width),
                          half(stage.stageHeight()) - half(useBounds ? bounds.bottom() : bounds.height));
}

// True means that the event was taken, even if beginClosing() refuses.
bool ExternalWindow::doGameAction(std::string_view gameEvent, const Value& params) {
    if (gameEvent != GameEvent::CLOSE_WINDOW) return GameEventOwner::doGameAction(gameEvent, params);
    requestClose();
    return true;
}

void ExternalWindow::onBarrierTouched(Touch& touch) {
    if (touch.phase != TouchPhase::Began || !_closeOnBarrierClick) return;
    // The touch is stopped even during an animation, when it doesn't close the window.
    touch.stopPropagation();
    if (!_animating) requestClose();
}

bool ExternalWindow::onBackKeyPressed() {
    if (_closeOnBackKeyPress && !_animating && !_closing && !openedExtWindow()) requestClose();
    return false;
}

void ExternalWindow::onWindowOpened() {
    if (animationIn != NONE) openWithAnimation();
}

void ExternalWindow::openWithAnimation() {
    // Both are set before the switch, since an unlisted animation ends at once in
    // onAnimationInEnded(), which undoes them.
    graphics->setTouchable(false);
    _animating = true;
    switch (animationIn) {
        case CUSTOM: return animateIn();
        case IN_SLIDE_AND_ROTATE: return animateInSideAndRotate();
        case IN_SLIDE_AND_FADE: return animateInSlideAndFade();
        case IN_FADE_AND_ROTATE_3D: return animateInFadeAndRotate3D();
        case IN_ROTATE_AROUND_Y_3D: return animateInRotateAroundY3D();
        default: return onAnimationInEnded();
    }
}

void ExternalWindow::onAnimationInEnded() {
    _animating = false;
    graphics->setTouchable(true);
}

// The flag is set last, so a refusal by preventWindowClosing leaves a later try open. Of two calls
// the first finds false and proceeds, the second finds true and gives up.
bool ExternalWindow::beginClosing() {
    return !preventWindowClosing && !disposed() && !std::exchange(_closing, true);
}

void ExternalWindow::requestClose() {
    if (!beginClosing()) return;
    if (animationOut == NONE) {
        sendCloseRequest();
    } else {
        closeWithAnimation();
    }
}

void ExternalWindow::requestCloseWithoutAnimation() {
    if (beginClosing()) sendCloseRequest();
}

void ExternalWindow::closeWithAnimation() {
    setTouchable(false);
    _animating = true;
    switch (animationOut) {
        case CUSTOM: return animateOut();
        case OUT_FADE_AND_ROTATE_3D: return animateOutFadeAndRotate3D();
        case OUT_JUMP_FADE_AND_ROTATE_3D: return animateOutJumpFadeAndRotate3D();
        default: return onAnimationOutEnded();
    }
}

void ExternalWindow::onAnimationOutEnded() {
    sendCloseRequest();
    _animating = false;
}

// The window's own hook runs before the listeners; nothing here takes the window off the stage.
void ExternalWindow::sendCloseRequest() {
    onWindowClosed();
    onCloseRequest_Sig.dispatch();
}

// The calling animation adds its targets to the tween given back. The barrier turns clear at once,
// so it doesn't show before its delayed fade, and _barrierAlpha is read only when that fade is
// made, so a change in between counts.
Tween& ExternalWindow::tweenContentIn(double seconds, Easing barrierEasing) {
    barrier->setAlpha(0);
    // Handed over in the frame the content starts to move, which counts as the first of the barrier's two: it starts
    // two frames after the content.
    const auto fadeBarrierIn = [this, barrierEasing] {
        const auto fade = make<FrameDelayedTween>(barrier, inSeconds, FrameDelayedTween::defaultFrameDelay - 1);
        Animator::getInstance().add(fade);
        fade->ease(barrierEasing).to(Prop::Alpha, _barrierAlpha);
    };
    return frameDelayedTween(graphics, seconds)
        .ease(easeOut)
        .onStart({this, fadeBarrierIn})
        .onComplete({this, &ExternalWindow::onAnimationInEnded});
}

// Moves the pivot to half the height and y by the same amount, so unscaled content stays in place
// but turns about its middle: height 200 and y 100 give pivot 100 and y 200.
Tween& ExternalWindow::tweenContentOut() {
    frameDelayedTween(barrier, outSeconds).ease(easeIn).to(Prop::Alpha, 0);
    const double middle = half(graphics->height());
    graphics->setPivotY(middle);
    graphics->setY(graphics->y() + middle);
    return frameDelayedTween(graphics, outSeconds)
        .ease(easeIn)
        .to(Prop::Alpha, 0)
        .onComplete({this, &ExternalWindow::onAnimationOutEnded});
}

void ExternalWindow::animateInSideAndRotate() {
    // The resting y must be read before setY() moves the content to the stage's lower edge; read
    // after, the slide would end where it began.
    tweenContentIn(inSeconds, linear).to(Prop::Y, graphics->y()).to(Prop::Rotation, 0);
    graphics->setRotation(pi / 6);
    graphics->setY(Stage::getInstance().stageHeight());
}

void ExternalWindow::animateInSlideAndFade() {
    tweenContentIn(inSeconds).to(Prop::Y, graphics->y()).to(Prop::Alpha, 1).to(Prop::Rotation, 0);
    graphics->setY(graphics->y() + 50);
    graphics->setAlpha(0);
}

void ExternalWindow::animateInFadeAndRotate3D() {
    tweenContentIn(inSeconds).to(Prop::Z, 0).to(Prop::RotationX, 0).to(Prop::Alpha, 1);
    graphics->setZ(-500);
    graphics->setRotationX(pi / 2);
    graphics->setAlpha(0);
}

void ExternalWindow::animateInRotateAroundY3D() {
    // Measured before the quarter turn below, which could change the width.
    const double middle = half(graphics->width());
    graphics->setPivotX(middle);
    graphics->setX(graphics->x() + middle);
    graphics->setZ(700);
    graphics->setRotationY(pi / 2);
    graphics->setAlpha(0);

    const auto settle = [this] {
        graphics->setRotationY(0);  // the same pose, but flat, and so drawn on whole pixels
        onAnimationInEnded();
    };
    // From pi / 2 to 4 * pi is one and three-quarter turns, ending face on as at 0.
    tweenContentIn(1.2)
        .ease(easeOutBack)
        .to(Prop::Z, 0)
        .to(Prop::RotationY, 4 * pi)
        .to(Prop::Alpha, 1)
        .onComplete({this, settle});
}

void ExternalWindow::animateOutFadeAndRotate3D() {
    tweenContentOut().to(Prop::Z, 150).to(Prop::RotationX, -FOURTH_OF_PI);
}

void ExternalWindow::animateOutJumpFadeAndRotate3D() {
    Tween& out = tweenContentOut();
    // y is read after tweenContentOut() has shifted it, so the content ends 30 lower than it
    // stood: if 100 became 200, the target is 230.
    out.to(Prop::Z, -40).to(Prop::Y, graphics->y() + 30).to(Prop::RotationX, 0.7 * FOURTH_OF_PI);
}

}  // namespace trx
