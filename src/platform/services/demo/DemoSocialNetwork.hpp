/*
 * Declares a social network that keeps its session in memory, where one login flag and one set of
 * permissions carry the whole state. The private helpers take the kinds to report on success and
 * on failure, so that several requests can share them.
 */
#pragma once

#include "platform/services/SocialNetwork.hpp"

#include <set>

namespace trx {

/// Its posts are files in the folder `demo-posts` of the data folder.
class DemoSocialNetwork : public SocialNetwork {
public:
    void start(const std::string& appId) override;
    bool authenticated() const override;
    void logIn(const std::string& readPermissions) override;
    void logOut() override;

    // Matches a single whole name; a list with commas finds nothing.
    bool isGranted(const std::string& permission) const override { return _granted.contains(permission); }
    std::string declinedPermissions() const override { return {}; }
    void requestReadPermissions(const std::string& permissions) override;
    void requestPublishPermissions(const std::string& permissions) override;
    void refreshPermissions() override;

    void showStoryDialog(const SocialStory& story, Reply reply) override;
    void postPhoto(const std::string& message, const Bitmap& photo, const std::string& graphPath, Reply reply) override;
    bool canInvite() const override { return true; }
    void showInviteDialog(const std::string& appLink, const std::string& previewImageLink, Reply reply) override;
    void showPage(const std::string& pageId) override;

private:
    using Kind = SocialReport::Kind;

    // Reports to `sessionReported`, after the latency.
    void grantLater(const std::string& permissions, Kind success, Kind failure);
    void showDialog(std::string title, const std::string& text, const Reply& reply);
    // Answers `reply` alone; the session is not involved.
    void postLater(std::string content, std::string extension, Kind success, Kind failure, Reply reply);

    // Stays true when the script expires the session, so ask authenticated() instead.
    bool _loggedIn = false;
    // Outlasts an expired session and is emptied by logOut().
    std::set<std::string> _granted;
};

}  // namespace trx
