/*
 * Drives the banner network through static functions that share one BannerSession. init() starts
 * the network, subscribes the session to its reports and asks for the first interstitial. The
 * reports then maintain two flags that hold back a load while an interstitial is loading or
 * showing, and a dismissal asks for the next one.
 */
#include "kelve/mobile/monetize/AdMobUtils.hpp"

#include "kelve/utils/logger/Logger.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/services/BannerNetwork.hpp"
#include "platform/services/Services.hpp"

namespace trx {

namespace {

struct BannerSession : Owner {
    void onReport(BannerNetwork::Report report, bool aboutInterstitial) {
        using enum BannerNetwork::Report;
        // A failure clears the flag too but starts no new attempt; the next
        // showInterstitialIfReady() does that.
        if (aboutInterstitial && (report == Received || report == FailedToReceive)) loadingInterstitial = false;
        if (aboutInterstitial && (report == Presented || report == Dismissed))
            showingInterstitial = report == Presented;
        // Must follow the flag updates: with showingInterstitial still true, the load would be
        // skipped.
        if (report == Dismissed) AdMobUtils::loadInterstitial();
    }

    Weak<BannerNetwork> network;  // set once initialised
    std::string interstitialCode;
    bool loadingInterstitial = false;
    bool showingInterstitial = false;
};

BannerSession& session() {
    return singleton<BannerSession>();
}

}  // namespace

void AdMobUtils::init(const std::string& bannerCode, const std::string& interstitialCode, bool debugMode) {
    if (session().network) throw StateError("[AdMobUtils] already initialized!");
    if (bannerCode.empty() || interstitialCode.empty()) {
        throw ArgumentError("AdMobUtils.init - Banner and interstitial codes are mandatory!");
    }
    BannerNetwork* network = Services::getInstance().bannerNetwork.get();
    if (!network) return;

    network->start(bannerCode);
    if (debugMode) network->registerTestDevice();
    network->reported.add(&session(), &BannerSession::onReport);
    session().interstitialCode = interstitialCode;
    // Set before loadInterstitial(), which returns at once while this is null.
    session().network = network;
    loadInterstitial();
}

void AdMobUtils::loadInterstitial() {
    BannerSession& state = session();
    if (!state.network || state.loadingInterstitial || state.showingInterstitial ||
        state.network->isInterstitialReady())
        return;
    // Raised before the call, so that a report arriving during it can clear the flag for good.
    state.loadingInterstitial = true;
    state.network->loadInterstitial(state.interstitialCode);
}

bool AdMobUtils::showInterstitialIfReady() {
    BannerNetwork* network = session().network;
    if (!network || !network->isInterstitialReady()) {
        loadInterstitial();
        return false;
    }
    network->showInterstitial();
    return true;
}

void AdMobUtils::showBanner(std::string_view verticalAlignment, std::string_view horizontalAlignment) {
    // The network takes the horizontal alignment first, the reverse of this function.
    if (session().network) session().network->showBanner(horizontalAlignment, verticalAlignment);
    setBannerVisibility(true);
}

void AdMobUtils::setBannerVisibility(bool value) {
    // A StateError is taken to mean that there is no banner, and is only logged.
    try {
        if (session().network) session().network->setBannerVisible(value);
    } catch (const StateError& noBanner) {
        Logger::logDebug("AdMobUtils", noBanner.what());
    }
}

}  // namespace trx
