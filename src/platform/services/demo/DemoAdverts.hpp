/*
 * Declares demo providers for advert reporting, banners and videos, which differ in what they
 * remember: nothing, one interstitial flag with one banner, or sets of adverts by kind and
 * location.
 */
#pragma once

#include "platform/core/Object.hpp"
#include "platform/services/AdvertReporting.hpp"
#include "platform/services/BannerNetwork.hpp"
#include "platform/services/VideoNetwork.hpp"

#include <set>

namespace trx {

class Sprite;

class DemoAdvertReporting : public AdvertReporting {
public:
    void initialize() override;
    void reportApplicationStarted() override;
};

class DemoBannerNetwork : public BannerNetwork {
public:
    void start(const std::string& bannerUnitId) override;
    void registerTestDevice() override;
    void loadInterstitial(const std::string& unitId) override;
    bool isInterstitialReady() const override { return _ready; }
    void showInterstitial() override;
    void showBanner(std::string_view horizontal, std::string_view vertical) override;
    void setBannerVisible(bool visible) override;

private:
    // Set or cleared by the answer to a load, and cleared by showing.
    bool _ready = false;
    // Null until the first showBanner(); a later one replaces it.
    Ref<Sprite> _banner;
};

class DemoVideoNetwork : public VideoNetwork {
public:
    void start(const std::string& appId, const std::string& appSignature) override;
    bool isCached(const Advert& advert) const override { return _cached.contains(advert); }
    void cache(const Advert& advert) override;
    /// Loads it first if it is not cached.
    void show(const Advert& advert) override;

private:
    void present(const Advert& advert);

    // Asked for and not yet answered. An advert is never in both sets: it leaves this one before
    // it enters _cached.
    std::set<Advert> _loading;
    // Ordered by kind and then location, so two kinds at one location are cached separately.
    std::set<Advert> _cached;
};

}  // namespace trx
