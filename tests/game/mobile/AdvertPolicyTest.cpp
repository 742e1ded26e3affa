/*
 * Checks when adverts are shown and counted, once with scripted demo networks and once with none.
 * The script decides whether loading succeeds, frames are skipped to let loads finish, and the
 * outcome is read from the cards on the stage, the stored counter and the reward signal. Networks
 * have to be started before anything can become ready.
 */
#include "game/mobile/MonetizingUtils.hpp"
#include "kelve/mobile/monetize/AdMobUtils.hpp"
#include "kelve/mobile/monetize/ChartboostUtils.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/Stage.hpp"
#include "platform/services/demo/DemoCard.hpp"
#include "platform/services/demo/DemoScript.hpp"
#include "platform/storage/Stores.hpp"
#include "support/RuntimeFixture.hpp"

#include <gmock/gmock.h>

namespace trx {
namespace {

using testing::ElementsAre;
using testing::Pair;

void startNetworks() {
    AdMobUtils::init("banner", "interstitial");
    ChartboostUtils::getInstance().initialize("app", "signature");
}

int advertsCounted() {
    // Reads the stored number rather than one kept by the policy, so a count that was not saved
    // shows up here.
    return Stores::getInstance().flushedData("_adC")["c"].integer();
}

class DemoAdverts : public RuntimeFixture {
protected:
    DemoAdverts() : RuntimeFixture({1280, 720}, ServiceMode::Demo) {}

    MonetizingUtils& policy = MonetizingUtils::getInstance();
    DemoScript& script = DemoScript::getInstance();
};

TEST_F(DemoAdverts, TheVideoNetworkGoesFirstAndOnlyWhatIsShownIsCounted) {
    script.advertsFail = true;
    startNetworks();
    skip(30);
    policy.showInterstitialIfPossible();
    policy.showInterstitialIfPossible();
    EXPECT_EQ(DemoCard::top(), nullptr);
    // The two vain attempts above do not each add a request; the total stays at two.
    EXPECT_EQ(std::ranges::count(script.requests, "load interstitial"), 2) << "one at the start, one after its failure";

    script.advertsFail = false;
    skip(30);
    // No frame passes between the calls, so nothing can load again: the third finds both networks
    // empty and leaves the count and the stage at 2.
    for (const int expected : {1, 2, 2}) {  // each network has one to show
        policy.showInterstitialIfPossible();
        EXPECT_EQ(advertsCounted(), expected);
        EXPECT_EQ(Stage::getInstance().numChildren(), expected);
    }
    // With the demo networks a second start is an error, while without networks it is harmless, as
    // the last test shows.
    EXPECT_THROW(startNetworks(), StateError);
}

TEST_F(DemoAdverts, AVideoWatchedToItsEndCompletesOnceAndIsCachedAgain) {
    std::vector<std::pair<bool, int>> results;
    ChartboostUtils& videos = ChartboostUtils::getInstance();
    videos.onRewardedVideoCompleted_Sig.add(
        this, [&](bool completed, int reward) { results.emplace_back(completed, reward); });
    startNetworks();
    EXPECT_FALSE(videos.showVideoAdIfReady());
    skip(30);
    ASSERT_TRUE(videos.showVideoAdIfReady());
    skip(360);
    // The signal fires three times for one video, and just the first carries true and a reward of
    // 1. A listener has to look at the flag before it pays.
    EXPECT_THAT(results, ElementsAre(Pair(true, 1), Pair(false, 0), Pair(false, 0)));
    EXPECT_TRUE(policy.isVideoAdReady());
}

TEST(NoAdverts, NothingIsShownOrCountedWithoutTheNetworks) {
    // An empty banner id is refused even where no network exists, so a missing id is noticed on
    // any platform.
    EXPECT_THROW(AdMobUtils::init("", "interstitial"), ArgumentError);
    startNetworks();
    startNetworks();
    MonetizingUtils::getInstance().showInterstitialIfPossible();
    MonetizingUtils::hideAdMobBanner();
    EXPECT_FALSE(MonetizingUtils::getInstance().isVideoAdReady());
    EXPECT_EQ(advertsCounted(), 0);
}

}  // namespace
}  // namespace trx
