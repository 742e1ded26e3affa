#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class CurrencyButton;
class Image;
class NineSliceImage;
class Quad;
class Texture;

/// A photo of the run as an instant print, centred on the origin, over a button that asks to share it.
class AnimatedPhotoShare : public Sprite {
public:
    /// The button's game event.
    static constexpr const char* SHARE_PHOTO = "sharePhotoEvnt";

    /// The reward is in coins; 0 for none.
    AnimatedPhotoShare(Ref<Texture> photo, int rewardFromShare);

    /// The photo fades in while it shrinks to `endScale`; then the print and the button pop out from behind it.
    void animateIn(Callback<> endCallback, double endScale);
    void onAnimationInEnded();
    /// What the print and the button, hidden background included, cover once they have animated in to that scale.
    Rectangle extentAt(double scale) const;

    const Ref<CurrencyButton> shareBtn;

protected:
    void construct() override;

private:
    void addShareButton();
    double shareButtonY(double scale) const;
    void popOutPrint(double scale);

    Ref<Texture> _picture;
    int _reward;
    Ref<NineSliceImage> _card;
    Ref<Quad> _outline;
    Ref<Image> _photo;
    Callback<> _endCallback;
};

}  // namespace trx
