/*
 * Lays out a grid of buttons that each try one advert call by hand. The calls go straight to the
 * advert services, except for the rewarded video, which needs a window of this screen.
 */
#include "game/screen/developer/AdvertsTestScreen.hpp"

#include "game/gameData/Currency.hpp"
#include "game/mobile/ChartboostRewardWindow.hpp"
#include "game/mobile/MonetizingUtils.hpp"
#include "kelve/mobile/monetize/ChartboostUtils.hpp"
#include "kelve/utils/GridAlign.hpp"

namespace trx {

void AdvertsTestScreen::initialize() {
    backgroundColor = 0xFFFFFF;
    addBackButton(plateButton("Back"), 10);

    // Each lambda has a type of its own, hence the `auto` parameter; addAction() takes them all as
    // one handler type.
    const auto test = [this](const char* text, auto action) { return addAction(plateButton(text), {this, action}); };
    const auto playVideo = [this] {
        // Without a video ready, the press does nothing and no reward window opens.
        if (!ChartboostUtils::getInstance().isRewardedVideoAvailable()) return;
        openExternalWindow(make<ChartboostRewardWindow>(Currency::COINS, 250));
    };
    const std::vector buttons{
        test("Admob", [] { MonetizingUtils::getInstance().showAdMob(); }),
        test("ChartB", [] { MonetizingUtils::getInstance().showChartboost(); }),
        test("banner", [] { MonetizingUtils::showAdMobBanner(MonetizingUtils::BANNER_TOP_CENTER); }),
        test("smart banner", [] { MonetizingUtils::showAdMobSmartBanner(MonetizingUtils::BANNER_TOP_CENTER); }),
        test("banner off", [] { MonetizingUtils::hideAdMobBanner(); }),
        test("rewarded video (cache)", playVideo),
    };
    GridAlign::left2Right(buttons, 3, 30, 100, 20, 20);
}

}  // namespace trx
