#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class Bitmap;
class CurrencyButton;
class Image;
class Quad;

/// A photo of the run as an instant print, centred on the origin, over a button that asks to share it.
class AnimatedPhotoShare : public Sprite {
public:
    /// The button's game event.
    static constexpr const char* SHARE_PHOTO = "sharePhotoEvnt";

    /// The photo has the screen's pixels per point. The reward is in coins; 0 for none.
    AnimatedPhotoShare(std::shared_ptr<const Bitmap> photo, int rewardFromShare);

    /// The photo fades in while it shrinks to `endScale`; then the print and the button pop out from behind it.
    void animateIn(Callback<> endCallback, double endScale);
    void onAnimationInEnded();

    const Ref<CurrencyButton> shareBtn;

protected:
    void construct() override;

private:
    void addShareButton();
    void popOutPrint(double scale);

    std::shared_ptr<const Bitmap> _pixels;
    int _reward;
    Ref<Quad> _card;
    Ref<Quad> _outline;
    Ref<Image> _photo;
    Callback<> _endCallback;
};

}  // namespace trx
