/*
 * Turns the session's state into what the login dialog shows, and its button presses into calls on
 * the session. A press doesn't redraw anything itself: the session's signal brings the new state
 * to updateGraphics(), which picks the texts through lookOf() and then the buttons.
 */
#include "game/mobile/facebook/social/SocialFacebookLoginWindow.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "kelve/Game.hpp"
#include "kelve/display/button/Button.hpp"

namespace trx {

namespace {

struct Look {
    const char* messageKey;
    const char* actionKey;
    bool actionEnabled;
};

Look lookOf(int state) {
    switch (state) {
        case SocialFacebookUtils::FB_INITIALIZED: return {"FB_NOT_LOGGED", "FB_BTN_LOG_IN", true};
        case SocialFacebookUtils::FB_LOGGING_IN: return {"FB_LOGGING_IN", "FB_BTN_LOGGING_IN", false};
        case SocialFacebookUtils::FB_LOGGED_IN: return {"FB_LOGGED_IN", "FB_BTN_LOG_OUT", true};
        default: return {"FB_NOT_SUPPORTED", "FB_BTN_LOG_IN", false};
    }
}

}  // namespace

void SocialFacebookLoginWindow::initialize() {
    FacebookLoginWindow::initialize();
    _session.onFacebookStateChange_Sig.add(this, &SocialFacebookLoginWindow::updateGraphics);
    // The signal tells of later reports, so the present state is drawn by hand. If the player is
    // already in and closeAfterLogin is set, this call asks to close the window.
    updateGraphics(_session.state());
}

void SocialFacebookLoginWindow::updateGraphics(int state) {
    const Look look = lookOf(state);
    notification->_setText(Game::text(look.messageKey));
    actionBtn->setEnabled(look.actionEnabled);
    setActionCaption(Game::text(look.actionKey));
    if (state != SocialFacebookUtils::FB_LOGGED_IN) return showOnlyButtons({actionBtn});

    showOnlyButtons({likeTRXBtn, likeKelvgamesBtn, inviteBtn, actionBtn});
    if (closeAfterLogin) requestCloseWithoutAnimation();
}

void SocialFacebookLoginWindow::onActionBtnClicked() {
    // The return keeps the two checks apart: if the login changed the state within the call, the
    // next line would log the player straight out again.
    if (_session.state() == SocialFacebookUtils::FB_INITIALIZED) return _session.loginFacebook();
    if (_session.state() == SocialFacebookUtils::FB_LOGGED_IN) _session.logoutFacebook();
}

void SocialFacebookLoginWindow::onInviteBtnClicked() {
    const Settings::Social& social = Settings::getInstance().social;
    _session.facebookAppInviteDialog(social.*inviteAppLinkURL, social.*invitePreviewImageURL);
}

void SocialFacebookLoginWindow::onKelvgamesBtnClicked() {
    _session.facebookPresentPageOrProfile(Settings::getInstance().social.*kelvgamesPageID);
}

void SocialFacebookLoginWindow::onTRXBtnClicked() {
    _session.facebookPresentPageOrProfile(Settings::getInstance().social.*trxPageID);
}

}  // namespace trx
