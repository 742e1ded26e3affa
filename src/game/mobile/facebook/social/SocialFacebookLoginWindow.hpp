#pragma once

#include "game/mobile/facebook/FacebookLoginWindow.hpp"
#include "game/mobile/facebook/social/SocialFacebookUtils.hpp"
#include "platform/runtime/Settings.hpp"

namespace trx {

/// The login dialog of the game's social session. With `closeAfterLogin` it closes the moment the player is in.
class SocialFacebookLoginWindow : public FacebookLoginWindow {
public:
    /// The settings of Settings::social that the buttons hand to the network.
    using SocialSetting = std::string Settings::Social::*;
    static constexpr SocialSetting inviteAppLinkURL = &Settings::Social::inviteLink;
    static constexpr SocialSetting invitePreviewImageURL = &Settings::Social::invitePreviewImageLink;
    static constexpr SocialSetting trxPageID = &Settings::Social::productPageId;
    static constexpr SocialSetting kelvgamesPageID = &Settings::Social::makerPageId;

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
