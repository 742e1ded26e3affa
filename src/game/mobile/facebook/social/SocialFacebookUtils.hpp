#pragma once

#include "platform/core/Object.hpp"
#include "platform/services/SocialNetwork.hpp"

namespace trx {

/// The game's one gateway to the social network: the session's state, and the dialogs. A dialog operation answers
/// false, and does nothing, unless the network itself reports the user as logged in.
class SocialFacebookUtils : public Owner {
public:
    enum State {
        FB_UNINITIALIZED,  ///< for good on a device without the network
        FB_INITIALIZED,    ///< logged out
        FB_LOGGING_IN,
        FB_LOGGED_IN,
    };

    static SocialFacebookUtils& getInstance();

    /// Throws a StateError beside getInstance()'s.
    SocialFacebookUtils();

    State state() const { return _state; }

    /// The state changes only when the network reports.
    void loginFacebook(const std::string& permissions = "public_profile, user_games_activity");
    void logoutFacebook();
    void requestNewReadPermissions();
    void requestPublishPermissions();
    void refreshSessionPermissions();

    bool facebookOpenGraphDialog(SocialNetwork::Reply callback, const SocialStory& story);
    /// A raw response means success.
    bool facebookPostPhotoDialog(SocialNetwork::Reply callback, const std::string& message, const Bitmap& bitmapData,
                                 const std::string& graphPath = "me/photos");
    bool isFacebookAppInviteDialogAvailable() const;
    bool facebookAppInviteDialog(const std::string& appLinkURL, const std::string& previewImageURL);
    bool facebookPresentPageOrProfile(const std::string& pageID);

    /// Sent at every report about the login, also when the state stays the same.
    Signal<State> onFacebookStateChange_Sig;

private:
    void init();
    bool authenticated() const { return _network && _network->authenticated(); }
    void setState(State state);
    void onSessionReport(const SocialReport& report);
    void onInviteReport(const SocialReport& report);

    Weak<SocialNetwork> _network;
    State _state = FB_UNINITIALIZED;
};

}  // namespace trx
