#pragma once

#include "kelve/window/ExternalWindow.hpp"

namespace trx {

class Bitmap;
class Button;
class Image;
class MTextField;
class SignRotation;

/// Celebrates a new vehicle or driver: its picture on a sign, before turning rays.
class UnlockWindow : public ExternalWindow {
public:
    static constexpr const char* SHARE_ON_UNLOCK_WINDOW = "shareOnUnlockWnd";

    /// `windowTitle` is the kind of item, in the player's language.
    UnlockWindow(Ref<DisplayObject> unlockedObject, std::string windowTitle);

    /// A picture of the window over the garage, without the share button. It is also kept in `unlockPicture`.
    std::shared_ptr<Bitmap> takeUnlockPicture(double scale = 1);

protected:
    void initialize() override;
    virtual void onShareClicked() {}

    Ref<DisplayObject> unlockedObject;
    /// The kind of item, in the player's language.
    std::string windowTitle;
    Ref<SignRotation> glowImage;
    Ref<Image> bkgImage;
    /// Where the picture's middle stands on the sign.
    Point signMiddle;
    Ref<MTextField> descriptionTF;
    Ref<MTextField> unlockedTF;
    Ref<Button> shareBtn;
    std::shared_ptr<Bitmap> unlockPicture;

private:
    void addPicture(const Rectangle& sign);
    void addCaption(const Rectangle& sign);
};

}  // namespace trx
