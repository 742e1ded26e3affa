#pragma once

#include "game/mobile/facebook/FacebookLoginWindow.hpp"
#include "game/mobile/facebook/social/SocialFacebookUtils.hpp"

namespace trx {

/// The login dialog of the game's social session. With `closeAfterLogin` it closes the moment the player is in.
class SocialFacebookLoginWindow : public FacebookLoginWindow {
public:
    using FacebookLoginWindow::FacebookLoginWindow;

protected:
    void initialize() override;
    void updateGraphics(int state) override;
    void onActionBtnClicked() override;
    void onInviteBtnClicked() override;
    void onKelvgamesBtnClicked() override;
    void onTRXBtnClicked() override;

private:
    SocialFacebookUtils& _session = SocialFacebookUtils::getInstance();
};

}  // namespace trx
