#pragma once

#include <string>
#include <string_view>

namespace trx {

/// The banner network, with at most one interstitial loading or loaded at a time. On a device without the network
/// every operation does nothing.
class AdMobUtils {
public:
    /// Throws a StateError the second time, and an ArgumentError for an empty id.
    static void init(const std::string& bannerCode, const std::string& interstitialCode, bool debugMode = false);

    /// Unless one is loading, showing or ready.
    static void loadInterstitial();
    /// If none is ready, asks for one and answers false.
    static bool showInterstitialIfReady();

    static void showBanner(std::string_view verticalAlignment = "BOTTOM",
                           std::string_view horizontalAlignment = "CENTER");
    static void hideBanner() { setBannerVisibility(false); }
    static void setBannerVisibility(bool value);
};

}  // namespace trx
