#pragma once

#include "platform/core/Object.hpp"
#include "platform/runtime/Settings.hpp"
#include "platform/services/SocialNetwork.hpp"

namespace trx {

class ExternalWindow;

/// What a player has unlocked, as the game's one story tells it.
struct UnlockStory {
    static constexpr const char* VEHICLE = "vehicle";
    static constexpr const char* DRIVER = "driver";

    /// The settings of Settings::social that a story links to: the product's page, and the folder of the pictures,
    /// each named by its object's id and the suffix.
    using LinkSetting = std::string Settings::Social::*;
    static constexpr LinkSetting webPageDeepLink = &Settings::Social::productPageLink;
    static constexpr LinkSetting basePageDeepLink = &Settings::Social::sharePictureBaseLink;
    static constexpr const char* suffixPageDeepLink = ".jpg";

    std::string objectType;
    std::string objectID;
    std::string shareTitle;
    std::string shareDescription;
};

/// Posting from a window: logging in if need be, the busy notice, the result's message and the analytics event. All of
/// them open as windows over the host, which holds the flow as a member.
class ShareFlow {
public:
    explicit ShareFlow(ExternalWindow& host) : _host(host) {}

    void sharePhoto(std::shared_ptr<const Bitmap> photo);
    /// The analytics action is `source`, a blank and the story's object type.
    void shareStory(const UnlockStory& story, const std::string& source);

    /// Just before the network is asked.
    Signal<> willPost;
    /// Whether the post went through; sent before its message shows.
    Signal<bool> finished;
    /// The player has dismissed the message that ends the flow, whatever it said.
    Signal<> dismissed;

private:
    struct Post {
        /// False if the network refuses the request.
        std::function<bool(SocialNetwork::Reply)> send;
        std::string analyticsAction;
        const char* successKey = nullptr;
    };

    void start(Post post);
    void send();
    void onReport(const SocialReport& report);
    void finish(bool posted, const std::string& analyticsLabel);
    void tell(const char* key);

    ExternalWindow& _host;
    Post _post;
    bool _waiting = false;
    /// The busy notice of the post under way. Another window may have opened over the host meanwhile, or may hold the
    /// notice in the queue still: the answer closes this one only.
    Weak<ExternalWindow> _busy;
};

}  // namespace trx
