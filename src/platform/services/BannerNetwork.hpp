#pragma once

#include "platform/core/Signal.hpp"

#include <string>
#include <string_view>

namespace trx {

/// An advert network that serves banners and one interstitial at a time.
class BannerNetwork : public Owner {
public:
    enum class Report { Received, FailedToReceive, Presented, Dismissed, LeftApplication, SystemIdLoaded };

    virtual ~BannerNetwork() = default;

    virtual void start(const std::string& bannerUnitId) = 0;
    virtual void registerTestDevice() = 0;

    virtual void loadInterstitial(const std::string& unitId) = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;

    /// The alignments are "CENTER", and "TOP" or "BOTTOM".
    virtual void showBanner(std::string_view horizontal, std::string_view vertical) = 0;
    /// Throws a StateError if there is no banner.
    virtual void setBannerVisible(bool visible) = 0;

    /// The flag tells whether the report is about an interstitial.
    Signal<Report, bool> reported;
};

}  // namespace trx
