#pragma once

#include "kelve/events/GameEventOwner.hpp"
#include "kelve/window/ExternalWindowAnimations.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Easing.hpp"
#include "platform/display/Sprite3D.hpp"

namespace trx {

class Quad;
class Tween;

/// A modal window: content over a barrier that dims and blocks the whole stage. It never calls its opener. It reports
/// by game events, and closes by asking the opener, which disposes it.
class ExternalWindow : public Sprite, public GameEventOwner {
public:
    static constexpr double FOURTH_OF_PI = pi / 4;

    explicit ExternalWindow(Value params = {});

    /// The opener calls it right after putting the window on the stage.
    virtual void onWindowOpened();
    virtual void openWithAnimation();
    virtual void closeWithAnimation();

    /// Plays the out animation, then asks the opener to close the window. A window asks only once.
    virtual void requestClose();
    virtual void requestCloseWithoutAnimation();
    /// The veto, asked by the opener.
    virtual bool canClose() { return true; }

    /// CLOSE_WINDOW is this window's own requestClose().
    bool doGameAction(std::string_view gameEvent, const Value& params = {}) override;

    /// Centres the content by its size or, with `useBounds`, by the right and bottom edges of its bounds.
    void centerGraphics(bool useBounds = false);

    double barrier_alpha() const { return _barrierAlpha; }
    void setBarrier_alpha(double alpha);
    Color barrier_color() const { return _barrierColor; }
    void setBarrier_color(Color color);
    bool closeOnBarrierClick() const { return _closeOnBarrierClick; }
    void setCloseOnBarrierClick(bool close) { _closeOnBarrierClick = close; }
    bool closeOnBackKeyPress() const { return _closeOnBackKeyPress; }
    void setCloseOnBackKeyPress(bool close) { _closeOnBackKeyPress = close; }
    /// On from the moment the window is on the stage.
    bool listenToGameEvents() const { return catchingGameEvents(); }
    void setListenToGameEvents(bool listen) { setCatchingGameEvents(listen); }

    bool animating() const { return _animating; }
    bool closing() const { return _closing; }

    ExternalWindowAnimations animationIn = ExternalWindowAnimations::IN_FADE_AND_ROTATE_3D;
    ExternalWindowAnimations animationOut = ExternalWindowAnimations::OUT_JUMP_FADE_AND_ROTATE_3D;
    /// While set, the window's own close requests are ignored.
    bool preventWindowClosing = false;
    /// Whether a scene or level screen that opens the window stops playing meanwhile.
    bool stopSimulation = true;

    Signal<> onCloseRequest_Sig;

protected:
    /// Subclasses build their content into `graphics` here, once, with the window on the stage.
    virtual void initialize() {}
    /// The CUSTOM animations, which have to end in onAnimationInEnded() and onAnimationOutEnded().
    virtual void animateIn() { onAnimationInEnded(); }
    virtual void animateOut() { onAnimationOutEnded(); }
    virtual void onAnimationInEnded();
    virtual void onAnimationOutEnded();
    /// Runs just before the close request is sent.
    virtual void onWindowClosed() {}

    void animateInSideAndRotate();
    void animateInSlideAndFade();
    void animateInFadeAndRotate3D();
    void animateInRotateAroundY3D();
    void animateOutFadeAndRotate3D();
    void animateOutJumpFadeAndRotate3D();

    /// Starts a frame-delayed tween of the content that fades the barrier in once it moves and ends the in animation.
    /// The caller adds the properties.
    Tween& tweenContentIn(double seconds, Easing barrierEasing = easeOut);
    /// The counterpart: it fades out both content and barrier, and makes the content turn about its middle.
    Tween& tweenContentOut();

    /// A window always swallows the back key.
    bool onBackKeyPressed() override;
    void onAddedToStage() override;
    void onDispose() override;

    Value _params;
    const Ref<Sprite3D> graphics;
    const Ref<Sprite> barrier;
    /// Null until the window is on the stage.
    Ref<Quad> barrierQuad;
    bool _closing = false;
    bool _animating = false;

private:
    bool beginClosing();
    void sendCloseRequest();
    void onBarrierTouched(Touch& touch);

    double _barrierAlpha = 0.8;
    Color _barrierColor = 0;
    bool _closeOnBarrierClick = true;
    bool _closeOnBackKeyPress = false;
};

}  // namespace trx
