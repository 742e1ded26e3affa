/*
 * Takes a photo or a story from the request to the message the player reads at the end. Both entry
 * points pack their request into a Post and hand it to start(), which goes on to send() at once or
 * by way of the login window. The network's answer comes back through onReport() to finish(),
 * which reports the outcome, and tell() shows the closing message. _waiting is true from send()
 * until the first answer that settles the post.
 */
#include "game/mobile/facebook/social/ShareFlow.hpp"

#include "game/mobile/facebook/social/SocialFacebookLoginWindow.hpp"
#include "game/window/FreezeWindow.hpp"
#include "game/window/NotificationWindow.hpp"
#include "kelve/Game.hpp"
#include "kelve/utils/analytics/Tracker.hpp"
#include "kelve/utils/analytics/TrackerEvents.hpp"
#include "platform/runtime/Timers.hpp"

namespace trx {

namespace {

bool loggedIn() {
    return SocialFacebookUtils::getInstance().state() == SocialFacebookUtils::FB_LOGGED_IN;
}

Value messageOf(const char* key) {
    return Value::map({{"text", Game::text(key)}});
}

}  // namespace

void ShareFlow::sharePhoto(std::shared_ptr<const Bitmap> photo) {
    // The lambda shares ownership of the photo, so the bitmap outlives a login in between. A null
    // photo makes it answer false, which ends as "failed refused".
    const auto send = [photo](const SocialNetwork::Reply& reply) {
        return photo && SocialFacebookUtils::getInstance().facebookPostPhotoDialog(reply, "", *photo);
    };
    start({send, "singlePlayerSetup vehicle share", "FB_PHOTO_SHARED"});
}

void ShareFlow::shareStory(const UnlockStory& story, const std::string& source) {
    const Settings::Social& links = Settings::getInstance().social;
    // Nothing is put between the parts, so the base setting has to bring its own separator: base
    // "pics/" and id "7" give "pics/7.jpg".
    const std::string picture = links.*UnlockStory::basePageDeepLink + story.objectID + UnlockStory::suffixPageDeepLink;
    const SocialStory post{.actionType = "trundlax:unlock",
                           .objectType = "trundlax:" + story.objectType,
                           .title = story.shareTitle,
                           .description = story.shareDescription,
                           .url = links.*UnlockStory::webPageDeepLink,
                           .extraObjectParams = {{"og:image", picture}}};
    const auto send = [post](const SocialNetwork::Reply& reply) {
        return SocialFacebookUtils::getInstance().facebookOpenGraphDialog(reply, post);
    };
    start({send, source + " " + story.objectType, "FB_UNLOCK_POSTED"});
}

void ShareFlow::start(Post post) {
    if (_host.openedExtWindow() || _host.closing()) return;  // a second finger, while the first one's flow runs
    _post = std::move(post);
    if (loggedIn()) return send();

    const auto login = make<SocialFacebookLoginWindow>(true);
    // Runs however the login window went away. send() looks at the state again, and a player who
    // is still logged out gets FB_HAVE_TO_LOGIN, without `finished` or an analytics event.
    login->removedFromStage.add(&_host, [this] { send(); });
    _host.openExternalWindow(login);
}

void ShareFlow::send() {
    if (!loggedIn()) return tell("FB_HAVE_TO_LOGIN");
    // Set before the request goes out, since finish() ignores an answer while this is false.
    _waiting = true;
    const auto busy = make<FreezeWindow>(messageOf("FB_POSTING"));
    _busy = busy;
    _host.openExternalWindow(busy);
    willPost.dispatch();
    const SocialNetwork::Reply reply(&_host, [this](const SocialReport& report) { onReport(report); });
    if (_post.send(reply)) return;
    // On a later turn, like any report: the busy window may still be queued behind the login window.
    Timers::getInstance().nextTurn({&_host, [this] { finish(false, "failed refused"); }});
}

void ShareFlow::onReport(const SocialReport& report) {
    switch (report.kind) {
        using enum SocialReport::Kind;
        case DialogFinished:
        case RawResponse: return finish(true, "posted");
        case DialogFailed:
        case RequestFailed: return finish(false, "failed " + report.errorMessage);
        case DialogCancelled: return finish(false, "canceled");
        default: return;
    }
}

void ShareFlow::finish(bool posted, const std::string& analyticsLabel) {
    // The first answer clears the flag, so a DialogFinished followed by a RawResponse still gives
    // one event and one message.
    if (!std::exchange(_waiting, false)) return;
    Tracker::trackEvent(TrackerEvents::FB_SHARED, _post.analyticsAction, analyticsLabel);
    finished.dispatch(posted);
    if (ExternalWindow* busy = _busy) _host.dismissExternalWindow(*busy);
    tell(posted ? _post.successKey : "FB_POST_FAIL_AGAIN");
}

void ShareFlow::tell(const char* key) {
    const auto message = make<NotificationWindow>(messageOf(key));
    message->removedFromStage.add(&_host, [this] { dismissed.dispatch(); });
    _host.openExternalWindow(message);
}

}  // namespace trx
