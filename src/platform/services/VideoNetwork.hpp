#pragma once

#include "platform/core/Signal.hpp"

#include <string>

namespace trx {

/// An advert network whose adverts are cached, and then shown, by named location.
class VideoNetwork : public Owner {
public:
    enum class Kind { Interstitial, MoreApps, RewardedVideo };
    enum class Outcome { Cached, FailedToLoad, Displayed, Clicked, Completed, Dismissed, Closed };
    struct Advert {
        Kind kind;
        std::string location;

        auto operator<=>(const Advert&) const = default;  // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads it
    };
    struct Report {
        Advert advert;
        Outcome outcome;
        /// Of a completed video.
        int reward = 0;
    };

    virtual ~VideoNetwork() = default;

    virtual void start(const std::string& appId, const std::string& appSignature) = 0;
    virtual bool isCached(const Advert& advert) const = 0;
    virtual void cache(const Advert& advert) = 0;
    virtual void show(const Advert& advert) = 0;

    bool cachesAutomatically = false;
    bool prefetchesVideos = false;
    bool showsMoreAppsLoadingView = false;

    Signal<const Report&> reported;
};

}  // namespace trx
