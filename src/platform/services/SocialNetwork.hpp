/*
 * Abstracts a social network as a session plus dialogs and posts, with one report type for the
 * answers of both. What happens to the session goes to the listeners of `sessionReported`, whereas
 * a dialog or a photo answers through the Reply given with its request. A provider implements the
 * pure virtual methods and fills in the fields of SocialReport that suit its kind.
 */
#pragma once

#include "platform/core/Signal.hpp"

#include <map>
#include <memory>
#include <string>

namespace trx {

// A declaration is enough here: bitmaps appear just as references and in a shared_ptr, neither of
// which needs the full type.
class Bitmap;

struct SocialReport {
    enum class Kind {
        // About the session.
        LoggedIn,
        LoggedOut,
        LoginCancelled,
        LoginFailed,
        ReadPermissionsUpdated,
        PublishPermissionsUpdated,
        ReadPermissionsFailed,
        PublishPermissionsFailed,
        PermissionsRefreshed,
        PermissionRefreshFailed,
        OpenedFromInvite,
        // About a dialog.
        DialogCancelled,
        DialogFailed,
        DialogFinished,
        // About a photo.
        RequestFailed,
        RawResponse,
    };

    // Left unset it equals the first enumerator, LoggedIn, so a report needs its kind set
    // explicitly.
    Kind kind{};
    std::string errorMessage;
    int errorCode = 0;
    bool shouldNotifyUser = false;
    /// Separated by commas, as everywhere.
    std::string permissions;
    std::string inviteLink;
    std::string rawData;
};

/// "The player did `actionType` to an `objectType`."
struct SocialStory {
    std::string actionType;
    std::string objectType;
    std::string title;
    std::string description;
    std::string url;
    // Shared, so the picture lives at least as long as the story that refers to it.
    std::shared_ptr<const Bitmap> picture;
    std::map<std::string, std::string> extraObjectParams;
    std::map<std::string, std::string> customProperties;
};

/// The social network that the player logs in to and posts on.
class SocialNetwork : public Owner {
public:
    using Reply = Callback<const SocialReport&>;

    virtual ~SocialNetwork() = default;

    virtual void start(const std::string& appId) = 0;
    virtual bool authenticated() const = 0;
    virtual void logIn(const std::string& readPermissions) = 0;
    virtual void logOut() = 0;

    virtual bool isGranted(const std::string& permission) const = 0;
    virtual std::string declinedPermissions() const = 0;
    virtual void requestReadPermissions(const std::string& permissions) = 0;
    virtual void requestPublishPermissions(const std::string& permissions) = 0;
    virtual void refreshPermissions() = 0;

    // The answer comes through `reply`, with a kind from the dialog group.
    virtual void showStoryDialog(const SocialStory& story, Reply reply) = 0;
    virtual void postPhoto(const std::string& message, const Bitmap& photo, const std::string& graphPath,
                           Reply reply) = 0;
    virtual bool canInvite() const = 0;
    virtual void showInviteDialog(const std::string& appLink, const std::string& previewImageLink, Reply reply) = 0;
    virtual void showPage(const std::string& pageId) = 0;

    // Carries the kinds of the session group, whichever request led to them.
    Signal<const SocialReport&> sessionReported;
};

}  // namespace trx
