/*
 * Plays a social network with cards for its dialogs and files for its posts. Session requests end
 * in grantLater(), which changes the login and the permissions and reports by `sessionReported`;
 * stories, invites and photos end in postLater(), which saves a file and answers the caller's
 * Reply. Both wait for the script's latency and read `socialFails` only then, so a test can still
 * change the result of a pending request.
 */
#include "platform/services/demo/DemoSocialNetwork.hpp"

#include "platform/core/Strings.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/services/demo/DemoCard.hpp"
#include "platform/services/demo/DemoScript.hpp"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace trx {

namespace {

constexpr const char* scriptedFailure = "the demo network is set to fail";

/// Writes the next free "post-N" file and gives its path; none if it could not be written.
std::optional<std::string> savePost(const std::string& content, const std::string& extension) {
    const std::string folder = Runtime::getInstance().dataFolder() + "/demo-posts";
    std::error_code error;  // whatever goes wrong here makes the writing fail too
    std::filesystem::create_directories(folder, error);
    std::string path;
    // The empty path lets the first round run; after that the number grows until a name is free.
    // With post-1.txt and post-2.txt present, a text gets post-3.txt, while a photo may still
    // become post-1.jpg.
    for (int number = 1; path.empty() || std::filesystem::exists(path, error); ++number) {
        path = fmt::format("{}/post-{}{}", folder, number, extension);
    }
    // Flushed before the stream is tested, because a full disk may show itself only when the
    // buffer is written out.
    return (std::ofstream(path, std::ios::binary) << content).flush() ? std::optional(path) : std::nullopt;
}

}  // namespace

void DemoSocialNetwork::start(const std::string& appId) {
    DemoScript::note("start social " + appId);
}

bool DemoSocialNetwork::authenticated() const {
    // An expired session leaves _loggedIn and the permissions as they were, so only this answer
    // reveals it.
    return _loggedIn && !DemoScript::getInstance().sessionExpired;
}

void DemoSocialNetwork::logIn(const std::string& readPermissions) {
    DemoScript::note("log in " + readPermissions);
    DemoCard::show(
        "Log in", "The social network would ask for your name and password here.",
        {{"Log in",
          {this, [this, readPermissions] { grantLater(readPermissions, Kind::LoggedIn, Kind::LoginFailed); }}},
         {"Cancel", {this, [this] { sessionReported.dispatch({Kind::LoginCancelled}); }}}});
}

void DemoSocialNetwork::logOut() {
    // The state changes at once and just the report is delayed, so authenticated() is false well
    // before LoggedOut arrives.
    _loggedIn = false;
    _granted.clear();
    DemoScript::later({this, [this] { sessionReported.dispatch({Kind::LoggedOut}); }});
}

void DemoSocialNetwork::requestReadPermissions(const std::string& permissions) {
    grantLater(permissions, Kind::ReadPermissionsUpdated, Kind::ReadPermissionsFailed);
}

void DemoSocialNetwork::requestPublishPermissions(const std::string& permissions) {
    grantLater(permissions, Kind::PublishPermissionsUpdated, Kind::PublishPermissionsFailed);
}

void DemoSocialNetwork::refreshPermissions() {
    grantLater({}, Kind::PermissionsRefreshed, Kind::PermissionRefreshFailed);
}

void DemoSocialNetwork::grantLater(const std::string& permissions, Kind success, Kind failure) {
    const auto answer = [=, this] {
        DemoScript& script = DemoScript::getInstance();
        // A failure leaves the login and the permissions untouched and names the permissions that
        // were asked for.
        if (script.socialFails)
            return sessionReported.dispatch(
                {.kind = failure, .errorMessage = scriptedFailure, .permissions = permissions});
        // Among the successes just a login opens the session and revives an expired one; the
        // others leave both flags alone.
        if (success == Kind::LoggedIn) {
            _loggedIn = true;
            script.sessionExpired = false;
        }
        // Adds to what was granted before, with spaces trimmed: "email, photos" grants "email" and
        // "photos". Only logOut() takes permissions away.
        for (const std::string& permission : split(permissions, ',')) _granted.emplace(trimmed(permission));
        sessionReported.dispatch({.kind = success, .permissions = permissions});
    };
    DemoScript::later({this, answer});
}

void DemoSocialNetwork::showStoryDialog(const SocialStory& story, Reply reply) {
    DemoScript::note(fmt::format("story {} {}", story.actionType, story.objectType));
    // Of the story, just the title and the description reach the card and the saved post.
    showDialog("Share a story", story.title + "\n" + story.description, reply);
}

void DemoSocialNetwork::showInviteDialog(const std::string& appLink, const std::string& /*previewImageLink*/,
                                         Reply reply) {
    DemoScript::note("invite " + appLink);
    showDialog("Invite friends", "Come and drive with me!\n" + appLink, reply);
}

// Shared by stories and invites. What the card shows is what gets saved, with a line break at the
// end.
void DemoSocialNetwork::showDialog(std::string title, const std::string& text, const Reply& reply) {
    DemoCard::show(
        std::move(title), text,
        {{"Post",
          {this, [=, this] { postLater(text + "\n", ".txt", Kind::DialogFinished, Kind::DialogFailed, reply); }}},
         {"Cancel", {this, [reply] { reply({Kind::DialogCancelled}); }}}});
}

void DemoSocialNetwork::postPhoto(const std::string& message, const Bitmap& photo, const std::string& graphPath,
                                  Reply reply) {
    DemoScript::note("post " + graphPath);
    // Encoded now, since `photo` is a mere reference and may be gone when the player presses Post.
    // The file holds the picture without the message.
    const auto post = [this, reply, jpeg = photo.encodeJpeg(90)] {
        postLater(jpeg, ".jpg", Kind::RawResponse, Kind::RequestFailed, reply);
    };
    DemoCard::show(
        "Share a photo", message.empty() ? "The social network would post your photo here, with no words." : message,
        {{"Post", {this, post}},
         {"Cancel", {this, [reply] { reply({.kind = Kind::RequestFailed, .errorMessage = "cancelled"}); }}}});
}

void DemoSocialNetwork::postLater(std::string content, std::string extension, Kind success, Kind failure, Reply reply) {
    // A scripted failure is checked before saving, so it leaves no file behind. A success gives
    // the path of the file in `rawData`.
    const auto answer = [=] {
        if (DemoScript::getInstance().socialFails) return reply({.kind = failure, .errorMessage = scriptedFailure});
        if (const auto path = savePost(content, extension)) return reply({.kind = success, .rawData = *path});
        reply({.kind = failure, .errorMessage = "the post could not be saved"});
    };
    DemoScript::later({this, answer});
}

void DemoSocialNetwork::showPage(const std::string& pageId) {
    DemoCard::show("Page " + pageId, "The social network would show that page here.", {{"Close", {}}});
}

}  // namespace trx
