/*
 * Chooses between the shop and the offline notice, and counts the request in either case.
 */
#include "game/mobile/shop/ShopUtils.hpp"

#include "game/mobile/shop/ShopViewWindow.hpp"
#include "game/window/NoInternetWindow.hpp"
#include "kelve/mobile/MobileGame.hpp"
#include "kelve/utils/analytics/Tracker.hpp"
#include "kelve/utils/analytics/TrackerEvents.hpp"

namespace trx {

Ref<ExternalWindow> ShopUtils::requestShopWindow(const std::string& tab, const std::string& openFrom) {
    Tracker::trackEvent(TrackerEvents::SHOP_OPENED, openFrom, tab);
    const InternetConnectionMonitor* monitor = MobileGame::internetConnectionMonitor();
    // Without a monitor the connection is taken to be there.
    if (monitor && !monitor->isOnline()) return make<NoInternetWindow>();
    // The mediator is a temporary; the returned Ref keeps the window alive after it is gone.
    return ShopMediator(tab)._getGraphics();
}

}  // namespace trx
