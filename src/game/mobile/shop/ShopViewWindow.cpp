/*
 * Pairs a row of tab buttons with a TabView under the same tab ids. A click on a button is just
 * announced through SIGNAL_TAB_CLICK; the tab changes when a listener calls _showTab(), which
 * swaps the tiles and repaints the buttons.
 */
#include "game/mobile/shop/ShopViewWindow.hpp"

#include "game/display/ui/button/ButtonFactory.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/display/Texture.hpp"

namespace trx {

void ShopViewWindow::construct() {
    ABasicExternalWindow::construct();
    setCloseOnBackKeyPress(true);
    _tabView = graphics->addChild(make<TabView>());
    _tabView->setPosition(12, 90);
}

void ShopViewWindow::initialize() {
    updateBackground(540, 420);
    ABasicExternalWindow::initialize();
    centerGraphics();
}

Ref<Button> ShopViewWindow::o_getButton(const std::string& textureID, Button::Handler callback) {
    // "shop_free01" becomes "shop_free0", and the button starts out with "shop_free02". _showTab()
    // builds both looks from the same stem, through buttonID.
    const std::string baseName = textureID.substr(0, textureID.size() - 1);
    auto button = ButtonFactory::create(baseName + "2", nullptr, {}, ButtonFactory::Press::Stays);
    button->buttonID = baseName;
    button->releaseEventDispatchEnabled = false;
    button->setReleaseCallback(std::move(callback));
    return button;
}

void ShopViewWindow::_addTab(const std::string& tabId, const std::string& textureID, int numOfItemsOnLine) {
    const auto button =
        graphics->addChild(o_getButton(textureID, {this, [this, tabId] { SIGNAL_TAB_CLICK.dispatch(tabId); }}));
    // The tabs are counted before this one joins the view, so the first button is at x = 20 and
    // the second at 100.
    button->setPosition(20 + 80 * _tabView->_totalTabs(), -10);
    _tabButtons[tabId] = button;
    _tabView->_addTab(tabId, numOfItemsOnLine);
}

void ShopViewWindow::_showTab(const std::string& id) {
    _tabView->_showTab(id);
    for (const auto& [tabId, button] : _tabButtons) {
        Texture* look = AAssets::getTexture(button->buttonID + (tabId == id ? "1" : "2"));
        button->setStateTextures(look, look, look);
        button->setOverStateEnabled(false);
    }
}

}  // namespace trx
