#pragma once

#include "kelve/utils/datastructure/DataStorage.hpp"

namespace trx {

/// The one place that decides which advert to show. It counts every interstitial, and shows no banners.
class MonetizingUtils {
public:
    static constexpr const char* BANNER_BOTTOM_CENTER = "bc";
    static constexpr const char* BANNER_TOP_CENTER = "tc";
    static constexpr const char* AD_COUNT = "c";

    static MonetizingUtils& getInstance();

    /// Throws a StateError beside getInstance()'s.
    MonetizingUtils();

    /// The video network's interstitial if it has one, else the banner network's.
    void showInterstitialIfPossible();
    /// One network's interstitial; false if it had none ready.
    bool showChartboost();
    bool showAdMob();
    /// Also asks for a video when there is none.
    bool isVideoAdReady();

    /// The screens say where a banner would go; the policy is to show none.
    static void showAdMobBanner(std::string_view /*alignment*/ = BANNER_BOTTOM_CENTER) {}
    static void showAdMobSmartBanner(std::string_view /*alignment*/ = BANNER_BOTTOM_CENTER) {}
    static void hideAdMobBanner();

    bool useChartboost = true;
    /// Counts only while `useChartboost` is set.
    bool useAdmob = true;

private:
    bool counted(bool shown);

    DataStorage _adCounter{"_adC"};
};

}  // namespace trx
