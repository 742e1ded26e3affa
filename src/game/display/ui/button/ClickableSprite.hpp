#pragma once

#include "kelve/display/HightlightComponent.hpp"
#include "platform/display/Sprite.hpp"

namespace trx {

/// A sprite that reports taps: touches that begin on it and end over it. It follows one finger at a time.
class ClickableSprite : public Sprite {
public:
    /// Off at first. Switching it off also lets touches through to what lies beneath.
    bool touchEnabled() const { return _touchEnabled; }
    void setTouchEnabled(bool enabled);

    /// Pulses the brightness `repeat` + 1 times, for `duration` drawn frames each.
    void showHighLight(int repeat, int duration, double strong = 0.5);
    /// After the present pulse; with `force`, at once.
    void stopHighLight(bool force = false) { highlight._stop(force); }

    void render(Renderer& renderer) override;

    Signal<ClickableSprite&> onTouch_Sig;

protected:
    void construct() override;

    /// Its node is the sprite itself, unless a subclass gives it another.
    HightlightComponent highlight;

private:
    static constexpr int noTouch = -1;

    void onTouch(Touch& touch);

    bool _touchEnabled = false;
    int _touchPointID = noTouch;
};

}  // namespace trx
