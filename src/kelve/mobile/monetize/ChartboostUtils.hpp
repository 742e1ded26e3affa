#pragma once

#include "platform/core/Object.hpp"
#include "platform/services/VideoNetwork.hpp"

namespace trx {

/// The video network: interstitials, the more-apps page and rewarded videos, each cached again as soon as it is used
/// up. Each "IfReady" asks for its advert to be cached when it has to answer false.
class ChartboostUtils : public Owner {
public:
    static ChartboostUtils& getInstance();
    static bool isSupported();

    /// Throws a StateError the second time, and an ArgumentError for an empty argument. A failure of the network
    /// itself goes to the error report.
    void initialize(const std::string& appID, const std::string& appSignature);

    void cacheInterstitial();
    bool showAdIfReady();
    void showAdWhenReady();

    void cacheMoreAps();
    bool hasMoreApsCached() const;
    bool showMoreApsIfReady();

    /// Also asks for a video when there is none.
    bool isRewardedVideoAvailable();
    bool showVideoAdIfReady();
    void setCacheRewardedVideo(bool prefetch);

    /// (completed, reward). A video that was watched to its end is followed by (false, 0) for its closing.
    Signal<bool, int> onRewardedVideoCompleted_Sig;
    Signal<bool> onMoreApsCached_Sig;

private:
    using Kind = VideoNetwork::Kind;

    /// Caches it if it is not cached; gives whether it was.
    bool keepCached(Kind kind);
    bool showIfReady(Kind kind);
    void onReport(const VideoNetwork::Report& report);

    Weak<VideoNetwork> _network;  // set once initialised
};

}  // namespace trx
