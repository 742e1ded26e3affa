#pragma once

#include <memory>
#include <string>

namespace trx {

class AdvertReporting;
class BannerNetwork;
class InstalledApps;
class RatingPrompt;
class SocialNetwork;
class UrlMonitor;
class VideoNetwork;

/// The providers of the outside services, chosen by --services. One that this device lacks is null. Every report of
/// a provider arrives in a later frame than its request.
struct Services {
    static Services& getInstance();

    Services();
    ~Services();

    std::unique_ptr<UrlMonitor> monitorUrl(const std::string& url) const;

    std::unique_ptr<AdvertReporting> advertReporting;
    std::unique_ptr<BannerNetwork> bannerNetwork;
    std::unique_ptr<VideoNetwork> videoNetwork;
    std::unique_ptr<SocialNetwork> socialNetwork;
    std::unique_ptr<RatingPrompt> ratingPrompt;
    /// Never null.
    std::unique_ptr<InstalledApps> installedApps;

private:
    bool _demo;
};

}  // namespace trx
