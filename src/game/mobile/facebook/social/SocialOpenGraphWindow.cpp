/*
 * Starts its share while initialising and lets the flow's signals do the rest: one records the
 * outcome, the other closes the window.
 */
#include "game/mobile/facebook/social/SocialOpenGraphWindow.hpp"

namespace trx {

SocialOpenGraphWindow::SocialOpenGraphWindow(std::string objectType, std::string objectID, std::string shareTitle,
                                             std::string shareDescription)
    : _story{std::move(objectType), std::move(objectID), std::move(shareTitle), std::move(shareDescription)} {
    animationIn = ExternalWindowAnimations::IN_SLIDE_AND_FADE;
    animationOut = ExternalWindowAnimations::NONE;
}

void SocialOpenGraphWindow::initialize() {
    setCloseOnBarrierClick(false);
    // `finished` isn't sent if the player leaves the login without logging in, so shareCompleted
    // then stays false.
    _sharing.finished.add(this, [this](bool posted) { shareCompleted = posted; });
    _sharing.dismissed.add(this, &SocialOpenGraphWindow::requestClose);
    _sharing.shareStory(_story, "share unlocked");
}

}  // namespace trx
