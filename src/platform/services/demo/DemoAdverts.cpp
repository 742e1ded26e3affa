/*
 * Plays the advert services without a network: requests are noted in DemoScript, loads are
 * answered after its latency, and adverts appear as DemoCards. An advert has to be loaded before
 * it can be presented, and presenting uses it up, so the next one needs a new load. Reports go out
 * from delayed or next-turn callbacks, not from inside the request itself.
 */
#include "platform/services/demo/DemoAdverts.hpp"

#include "platform/core/Errors.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Timers.hpp"
#include "platform/services/demo/DemoCard.hpp"
#include "platform/services/demo/DemoScript.hpp"
#include "platform/text/TextField.hpp"

namespace trx {

void DemoAdvertReporting::initialize() {
    DemoScript::note("start reporting");
}

void DemoAdvertReporting::reportApplicationStarted() {
    DemoScript::note("report application start");
}

void DemoBannerNetwork::start(const std::string& bannerUnitId) {
    DemoScript::note("start banners " + bannerUnitId);
}

void DemoBannerNetwork::registerTestDevice() {
    DemoScript::note("register test device");
}

void DemoBannerNetwork::loadInterstitial(const std::string& unitId) {
    DemoScript::note("load " + unitId);
    // `advertsFail` is read when the answer arrives, so a test may change it while the load is
    // under way. A failed load also clears an advert that was ready before.
    const auto arrive = [this] {
        _ready = !DemoScript::getInstance().advertsFail;
        reported.dispatch(_ready ? Report::Received : Report::FailedToReceive, true);
    };
    DemoScript::later({this, arrive});
}

void DemoBannerNetwork::showInterstitial() {
    // Takes the advert, so a second call without a new load shows nothing.
    if (!std::exchange(_ready, false)) return;
    DemoCard::show("Advert", "The banner network's interstitial would show here.",
                   {{"Close", {this, [this] { reported.dispatch(Report::Dismissed, true); }}}});
    Timers::getInstance().nextTurn({this, [this] { reported.dispatch(Report::Presented, true); }});
}

void DemoBannerNetwork::showBanner(std::string_view /*horizontal*/, std::string_view vertical) {
    constexpr Point size{320, 50};
    Stage& stage = Stage::getInstance();
    _banner.disposeAndReset();
    _banner = stage.overlay().addChild(make<Sprite>());
    _banner->addChild(make<Quad>(size.x, size.y));
    _banner->addChild(make<TextField>(size.x, size.y, "demo banner"));
    // Centred whatever the horizontal wish. On a stage of 800 by 600, x is (800 - 320) / 2 = 240,
    // and y is 0 for "TOP" or 550 for anything else.
    _banner->setPosition((stage.stageWidth() - size.x) / 2, vertical == "TOP" ? 0 : stage.stageHeight() - size.y);
}

void DemoBannerNetwork::setBannerVisible(bool visible) {
    if (!_banner) throw StateError("[DemoBannerNetwork] there is no banner");
    _banner->setVisible(visible);
}

void DemoVideoNetwork::start(const std::string& appId, const std::string& /*appSignature*/) {
    DemoScript::note("start videos " + appId);
}

void DemoVideoNetwork::cache(const Advert& advert) {
    // A repeated request for an advert that is cached or still loading is dropped and brings no
    // report of its own.
    if (isCached(advert) || !_loading.insert(advert).second) return;
    DemoScript::note("cache " + advert.location);
    const auto arrive = [this, advert] {
        _loading.erase(advert);
        if (!DemoScript::getInstance().advertsFail) _cached.insert(advert);
        reported.dispatch({advert, isCached(advert) ? Outcome::Cached : Outcome::FailedToLoad});
    };
    DemoScript::later({this, arrive});
}

void DemoVideoNetwork::show(const Advert& advert) {
    if (isCached(advert)) return present(advert);
    cache(advert);
    // Set after the load with the same latency, and relies on the load's answer running first. If
    // that load failed, present() finds nothing and the caller hears just FailedToLoad.
    DemoScript::later({this, [this, advert] { present(advert); }});
}

void DemoVideoNetwork::present(const Advert& advert) {
    if (_cached.erase(advert) == 0) return;
    // Makes a callback that reports the given outcomes in their order. Completed carries a reward
    // of 1, the others 0.
    const auto tell = [this, advert](std::vector<Outcome> outcomes) {
        return Callback<>(this, [this, advert, outcomes] {
            for (const Outcome outcome : outcomes)
                reported.dispatch({advert, outcome, outcome == Outcome::Completed ? 1 : 0});
        });
    };
    const Callback<> closed = tell({Outcome::Dismissed, Outcome::Closed});
    Timers::getInstance().nextTurn(tell({Outcome::Displayed}));

    if (advert.kind == Kind::RewardedVideo) {
        // Skipping gives Dismissed and Closed. Watching for `videoSeconds` puts Completed before
        // them, so the reward is reported before the video counts as closed.
        DemoCard::show("Video advert", "Watch it to the end for your reward.", {{"Skip", closed}})
            .runFor(DemoScript::getInstance().videoSeconds,
                    tell({Outcome::Completed, Outcome::Dismissed, Outcome::Closed}));
    } else if (advert.kind == Kind::MoreApps) {
        DemoCard::show("More apps", "The video network's list of apps would show here.", {{"Close", closed}});
    } else {
        DemoCard::show("Advert", "The video network's interstitial would show here.", {{"Close", closed}});
    }
}

}  // namespace trx
