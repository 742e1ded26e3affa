#pragma once

#include "game/mobile/facebook/social/ShareFlow.hpp"
#include "kelve/window/ExternalWindow.hpp"

namespace trx {

class Image;
class NineSliceImage;

/// Shows a screenshot as an instant camera would, with a flash and a paper card, and offers to share it.
class PhotoShareWindow : public ExternalWindow {
public:
    static constexpr const char* PHOTO_SHARE_WINDOW = "PHOTO_SHR_WND";

    /// The shown photo's scale.
    static constexpr double photoWindowScale = 0.3;
    // The dark edge around the shown photo, and its shift towards the top left, in points.
    static constexpr double photoBorderSizeInPx = 2;
    static constexpr double photoBorderOffsetTopLeft = -0.25;
    // The paper's border at the top and the sides, and at the bottom, as shares of the shown photo's size.
    static constexpr double photoBkgBorderScale = 0.03;
    static constexpr double photoBkgBottomScale = 0.25;
    /// The photo and the paper end upright.
    static constexpr double endRotation = 0;
    /// The card's rise, as a share of the stage's height.
    static constexpr double photoHolderOffsetY = -0.15;

    /// The photo has the stage's resolution. Throws an ArgumentError for none.
    explicit PhotoShareWindow(std::shared_ptr<const Bitmap> photo, Value params = {});

protected:
    void initialize() override;
    void animateIn() override;
    void onAnimationInEnded() override;

private:
    void buildCard();
    void buildButtons();
    void develop();

    std::shared_ptr<const Bitmap> _photo;
    Ref<Sprite> _photoHolder;
    Ref<NineSliceImage> _paper;
    Ref<Image> _photoImage;
    Ref<Sprite3D> _btnHolder;
    Ref<Quad> _flash;
    ShareFlow _sharing{*this};
};

}  // namespace trx
