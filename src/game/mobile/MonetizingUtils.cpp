/*
 * Picks an advert network for each request and keeps a saved count of the interstitials that were
 * shown. Both networks' attempts pass through one counting function, which hands their success
 * back unchanged, so the choice between them can rest on it.
 */
#include "game/mobile/MonetizingUtils.hpp"

#include "kelve/mobile/monetize/AdMobUtils.hpp"
#include "kelve/mobile/monetize/ChartboostUtils.hpp"
#include "kelve/utils/datastructure/SavedNumber.hpp"
#include "kelve/utils/logger/Logger.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/services/BannerNetwork.hpp"
#include "platform/services/Services.hpp"

namespace trx {

MonetizingUtils& MonetizingUtils::getInstance() {
    return singleton<MonetizingUtils>();
}

MonetizingUtils::MonetizingUtils() {
    // The first construction finds no instance and passes; a second one made directly throws.
    if (existingSingleton<MonetizingUtils>()) {
        throw StateError("[MonetizingUtils] Only one instance of MonetizingUtils class allowed!");
    }
    addWholeNumber(_adCounter, AD_COUNT, 0, {.least = 0});
}

void MonetizingUtils::showInterstitialIfPossible() {
    // With both flags set, the second network is tried only if the first had nothing. With only
    // useAdmob cleared, a miss shows nothing.
    if (!useChartboost || (!showChartboost() && useAdmob)) showAdMob();
}

bool MonetizingUtils::showChartboost() {
    return counted(ChartboostUtils::getInstance().showAdIfReady());
}

bool MonetizingUtils::showAdMob() {
    return counted(AdMobUtils::showInterstitialIfReady());
}

bool MonetizingUtils::counted(bool shown) {
    if (shown) {
        // Written out at once for each advert shown; a failed attempt leaves the storage
        // untouched.
        _adCounter.set(AD_COUNT, _adCounter.number(AD_COUNT) + 1);
        _adCounter.flushData();
    }
    return shown;
}

bool MonetizingUtils::isVideoAdReady() {
    return ChartboostUtils::getInstance().isRewardedVideoAvailable();
}

void MonetizingUtils::hideAdMobBanner() {
    try {
        // Without a network nothing happens; a network that throws a StateError costs only a
        // warning.
        if (const auto& network = Services::getInstance().bannerNetwork) network->setBannerVisible(false);
    } catch (const StateError&) {
        Logger::logWarn("MonetizingUtils", "No advert present to change visibility of!");
    }
}

}  // namespace trx
