/*
 * Keeps three kinds of advert cached with the video network and shows them on request. The IfReady
 * methods go through keepCached(), which asks for a missing advert and then tells whether it is
 * there. Reports come back to onReport(), which dispatches the signals and refills the cache once
 * an advert has ended. Until initialize() has found a network, requests do nothing or answer
 * false.
 */
#include "kelve/mobile/monetize/ChartboostUtils.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/services/Services.hpp"

namespace trx {

namespace {

/// The game has one location for each kind of advert.
VideoNetwork::Advert advertOf(VideoNetwork::Kind kind) {
    using enum VideoNetwork::Kind;
    return {kind, kind == Interstitial ? "mainAd" : kind == MoreApps ? "mainMoreApps" : "rewardedVideo"};
}

}  // namespace

ChartboostUtils& ChartboostUtils::getInstance() {
    return singleton<ChartboostUtils>();
}

bool ChartboostUtils::isSupported() {
    return Services::getInstance().videoNetwork != nullptr;
}

void ChartboostUtils::initialize(const std::string& appID, const std::string& appSignature) {
    if (_network) throw StateError("[ChartboostUtils] already initialized!");
    if (appID.empty() || appSignature.empty()) {
        throw ArgumentError("[ChartboostUtils].init - appID and appSignature codes are mandatory!");
    }
    VideoNetwork* network = Services::getInstance().videoNetwork.get();
    if (!network) return;

    guarded([&] {
        network->start(appID, appSignature);
        network->reported.add(this, &ChartboostUtils::onReport);
        // Has to precede the keepCached() calls, which give up while it is null.
        _network = network;
        keepCached(Kind::Interstitial);
        network->cachesAutomatically = true;
        network->prefetchesVideos = true;
        keepCached(Kind::RewardedVideo);
        keepCached(Kind::MoreApps);
        network->showsMoreAppsLoadingView = true;
    });
}

bool ChartboostUtils::keepCached(Kind kind) {
    if (!_network) return false;
    if (!_network->isCached(advertOf(kind))) _network->cache(advertOf(kind));
    // Asked again after cache(): an advert that is there at once counts as ready, while a slower
    // one gives false now and true in a later call.
    return _network->isCached(advertOf(kind));
}

bool ChartboostUtils::showIfReady(Kind kind) {
    if (!keepCached(kind)) return false;
    _network->show(advertOf(kind));
    return true;
}

void ChartboostUtils::onReport(const VideoNetwork::Report& report) {
    using enum VideoNetwork::Outcome;
    const Kind kind = report.advert.kind;
    if (report.outcome == Cached && kind == Kind::MoreApps) onMoreApsCached_Sig.dispatch(true);
    // The advert is waiting or on the screen, so there is no result to tell and nothing to refill
    // yet.
    if (report.outcome == Cached || report.outcome == Displayed) return;

    const bool completed = report.outcome == Completed;
    // A completed video with a reward of 5 dispatches true and 5; any other ending dispatches
    // false and 0.
    if (kind == Kind::RewardedVideo) onRewardedVideoCompleted_Sig.dispatch(completed, completed ? report.reward : 0);
    keepCached(kind);
}

void ChartboostUtils::cacheInterstitial() {
    keepCached(Kind::Interstitial);
}

bool ChartboostUtils::showAdIfReady() {
    return showIfReady(Kind::Interstitial);
}

void ChartboostUtils::showAdWhenReady() {
    // Unlike showAdIfReady(), this asks the network to show the advert without first checking that
    // it is cached.
    if (_network) _network->show(advertOf(Kind::Interstitial));
}

void ChartboostUtils::cacheMoreAps() {
    if (_network) _network->cache(advertOf(Kind::MoreApps));
}

bool ChartboostUtils::hasMoreApsCached() const {
    return _network && _network->isCached(advertOf(Kind::MoreApps));
}

bool ChartboostUtils::showMoreApsIfReady() {
    return showIfReady(Kind::MoreApps);
}

bool ChartboostUtils::isRewardedVideoAvailable() {
    return keepCached(Kind::RewardedVideo);
}

bool ChartboostUtils::showVideoAdIfReady() {
    return showIfReady(Kind::RewardedVideo);
}

void ChartboostUtils::setCacheRewardedVideo(bool prefetch) {
    if (_network) _network->prefetchesVideos = prefetch;
}

}  // namespace trx
