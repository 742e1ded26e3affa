/*
 * Keeps the game's view of the social session and passes requests on to the network service.
 * Reports about the session come back to onSessionReport(), which logs them and, for those about
 * the login, sets _state and tells the listeners. Story and photo posts answer to the callback
 * that came with the request, while an invite's outcome ends in the log. The request methods test
 * _network first, since it is null where there is no such service.
 */
#include "game/mobile/facebook/social/SocialFacebookUtils.hpp"

#include "kelve/utils/analytics/Tracker.hpp"
#include "kelve/utils/logger/Logger.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/runtime/Settings.hpp"
#include "platform/services/Services.hpp"

namespace trx {

namespace {
constexpr const char* friendsPermission = "user_friends";
constexpr const char* publishPermission = "publish_actions";
constexpr int smallestStoryPicture = 480;
}  // namespace

SocialFacebookUtils& SocialFacebookUtils::getInstance() {
    return singleton<SocialFacebookUtils>();
}

SocialFacebookUtils::SocialFacebookUtils() {
    if (existingSingleton<SocialFacebookUtils>()) throw StateError("Only one instance of SocialFacebookUtils allowed!");
    init();
}

void SocialFacebookUtils::init() {
    _network = Services::getInstance().socialNetwork.get();
    // Without a network the state stays FB_UNINITIALIZED, for which the login window shows its
    // disabled look.
    if (!_network) return;
    _network->start(Settings::getInstance().social.appId);
    setState(FB_INITIALIZED);
    _network->sessionReported.add(this, &SocialFacebookUtils::onSessionReport);
}

void SocialFacebookUtils::setState(State state) {
    // Stored before the signal, so a listener that calls state() sees the same value as its
    // argument.
    _state = state;
    onFacebookStateChange_Sig.dispatch(state);
}

void SocialFacebookUtils::onSessionReport(const SocialReport& report) {
    const bool friends = _network->isGranted(friendsPermission);
    // Captures by reference, which holds because the lambda is called only within this method.
    const auto logFailure = [&](const std::string& heading) {
        Logger::logError(
            this, heading + " ^^^\nerrorMsg: {0}\nShould notify: {1}\nCode: {2}\nPermissions: {3}\nuser_friends? {4}",
            report.errorMessage, report.shouldNotifyUser, report.errorCode, report.permissions, friends);
    };

    switch (report.kind) {
        using enum SocialReport::Kind;
        case LoggedIn:
            Logger::logInfo(this, "Logged in to facebook ^^^\nv{0}\ndenied: [{1}]\nuser_friends permission? {2}",
                            "5.2.0", _network->declinedPermissions(), friends);
            return setState(FB_LOGGED_IN);
        case LoggedOut: Logger::logInfo(this, "Logged out of facebook."); return setState(FB_INITIALIZED);
        case LoginCancelled: Logger::logInfo(this, "Canceled facebook login."); return setState(FB_INITIALIZED);
        case LoginFailed:
            Logger::logError(this, "Login failed ^^^\nerrorMsg: {0}\nShould notify: {1}\nCode: {2}",
                             report.errorMessage, report.shouldNotifyUser, report.errorCode);
            // Back to logged out, as after a cancelled login, so that the login button can be
            // pressed again.
            return setState(FB_INITIALIZED);
        case ReadPermissionsFailed:
        case PublishPermissionsFailed: return logFailure("Permissions failed");
        case PermissionRefreshFailed: return logFailure("Refresh permission failed");
        case ReadPermissionsUpdated:
        case PublishPermissionsUpdated:
            return Logger::logInfo(this, "Permissions updated: ^^^\n{0}\nuser_friends permission? {1}",
                                   report.permissions, friends);
        case PermissionsRefreshed:
            Logger::logInfo(this, "Permissions refreshed, now: ^^^\n{0}\nuser_friends permission? {1}",
                            report.permissions, friends);
            // A refresh leads on to asking for the publish permission. The kinds that report on
            // that request, PublishPermissionsUpdated and PublishPermissionsFailed, are merely
            // logged, so the chain stops there.
            return requestPublishPermissions();
        case OpenedFromInvite:
            Logger::logError(this, report.inviteLink);
            return Tracker::trackEvent("fbInvited", report.inviteLink, "");
        default: return;
    }
}

void SocialFacebookUtils::loginFacebook(const std::string& permissions) {
    // Asks the network rather than _state, since the two can differ until a report arrives.
    if (_network && !authenticated()) _network->logIn(permissions);
}

void SocialFacebookUtils::logoutFacebook() {
    if (_network) _network->logOut();
}

void SocialFacebookUtils::requestNewReadPermissions() {
    if (_network) _network->requestReadPermissions(friendsPermission);
}

void SocialFacebookUtils::requestPublishPermissions() {
    // Once the permission is granted no request goes out, so repeated refreshes don't ask for it
    // again.
    if (_network && !_network->isGranted(publishPermission)) _network->requestPublishPermissions(publishPermission);
}

void SocialFacebookUtils::refreshSessionPermissions() {
    if (_network) _network->refreshPermissions();
}

bool SocialFacebookUtils::facebookOpenGraphDialog(SocialNetwork::Reply callback, const SocialStory& story) {
    if (!authenticated()) return false;
    // The shorter side counts: 1024x400 gets the log line, 480x480 doesn't. The dialog is opened
    // either way.
    if (story.picture && std::min(story.picture->width(), story.picture->height()) < smallestStoryPicture) {
        Logger::logError(this, "Image needs to be at least 480x480!");
    }
    // Needs no null test of its own, as authenticated() above is false without a network.
    _network->showStoryDialog(story, std::move(callback));
    return true;
}

bool SocialFacebookUtils::facebookPostPhotoDialog(SocialNetwork::Reply callback, const std::string& message,
                                                  const Bitmap& bitmapData, const std::string& graphPath) {
    if (!authenticated()) return false;
    _network->postPhoto(message, bitmapData, graphPath, std::move(callback));
    return true;
}

bool SocialFacebookUtils::isFacebookAppInviteDialogAvailable() const {
    return _network && _network->canInvite();
}

bool SocialFacebookUtils::facebookAppInviteDialog(const std::string& appLinkURL, const std::string& previewImageURL) {
    if (!authenticated()) return false;
    if (!_network->canInvite()) {
        Logger::logWarn(this, "App Invite not supported on this device (old OS.)");
        return false;
    }
    Logger::logDebug(this, "Showing App Invite Dialog...");
    // The true that follows means the dialog was asked for, not that an invite was sent; that is
    // known later, in onInviteReport().
    _network->showInviteDialog(appLinkURL, previewImageURL, {this, &SocialFacebookUtils::onInviteReport});
    return true;
}

// Kinds other than these three pass without a trace.
void SocialFacebookUtils::onInviteReport(const SocialReport& report) {
    using enum SocialReport::Kind;
    if (report.kind == DialogCancelled) Logger::logWarn(this, "The AppInvite Dialog was canceled .");
    if (report.kind == DialogFailed) Logger::logError(this, "The AppInvite Dialog has failed:{0}", report.errorMessage);
    if (report.kind == DialogFinished)
        Logger::logDebug(this, "Successfully posted to AppInvite dialog:{0}", report.rawData);
}

bool SocialFacebookUtils::facebookPresentPageOrProfile(const std::string& pageID) {
    if (!authenticated()) return false;
    _network->showPage(pageID);
    return true;
}

}  // namespace trx
