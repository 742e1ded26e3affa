/*
 * Ties the unlock window's picture to the course of a share, taking it just before the post and
 * dropping it afterwards.
 */
#include "game/mobile/facebook/social/SocialUnlockWindow.hpp"

namespace trx {

SocialUnlockWindow::SocialUnlockWindow(Ref<DisplayObject> unlockedObject, std::string objectType, std::string objectID,
                                       std::string windowTitle, std::string shareTitle, std::string shareDescription)
    : UnlockWindow(std::move(unlockedObject), std::move(windowTitle)),
      _story{std::move(objectType), std::move(objectID), std::move(shareTitle), std::move(shareDescription)} {}

void SocialUnlockWindow::construct() {
    UnlockWindow::construct();
    _sharing.willPost.add(this, [this] { takeUnlockPicture(); });
    // Sent on success and failure alike, so the picture is let go in both cases.
    _sharing.finished.add(this, [this] { unlockPicture = nullptr; });
}

}  // namespace trx
