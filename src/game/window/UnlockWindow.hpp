#pragma once

#include "kelve/window/ExternalWindow.hpp"

namespace trx {

class Bitmap;
class Button;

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

    std::shared_ptr<Bitmap> unlockPicture;

private:
    void addPicture(const Rectangle& sign);
    void addCaption(const Rectangle& sign);

    Ref<DisplayObject> _unlockedObject;
    std::string _windowTitle;
    Ref<Button> _shareBtn;
};

}  // namespace trx
