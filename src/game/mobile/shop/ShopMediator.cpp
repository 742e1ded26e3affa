/*
 * Builds the shop's window, fills its free tab with one tile for each partner app in the settings,
 * and selects that tab.
 */
#include "game/mobile/shop/ShopMediator.hpp"

#include "game/mobile/shop/ShopViewWindow.hpp"
#include "game/mobile/shop/buttons/RewardedInstallButton.hpp"

namespace trx {

ShopMediator::ShopMediator(std::string_view /*activeTab*/) : _window(make<ShopViewWindow>()) {
    // Comes before the tiles, whose places are worked out from the 4 per line given here.
    _window->_addTab(FREE_TAB, "shop_free01", 4);
    _window->SIGNAL_TAB_CLICK.add(_window.get(), &ShopViewWindow::_showTab);
    for (const PartnerApp& app : Settings::getInstance().partnerApps) {
        const auto tile = make<RewardedInstallButton>();
        tile->setupRewardedInstall(app);
        _window->_addItemToTab(FREE_TAB, tile);
    }
    _window->_showTab(FREE_TAB);
}

}  // namespace trx
