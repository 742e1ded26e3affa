#pragma once

#include "game/mobile/facebook/social/ShareFlow.hpp"
#include "kelve/window/ExternalWindow.hpp"

namespace trx {

class Image;

/// Shows a screenshot as an instant camera would, with a flash and a paper card, and offers to share it.
class PhotoShareWindow : public ExternalWindow {
public:
    static constexpr const char* PHOTO_SHARE_WINDOW = "PHOTO_SHR_WND";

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
    Ref<Quad> _paper;
    Ref<Image> _photoImage;
    Ref<Sprite3D> _btnHolder;
    Ref<Quad> _flash;
    ShareFlow _sharing{*this};
};

}  // namespace trx
