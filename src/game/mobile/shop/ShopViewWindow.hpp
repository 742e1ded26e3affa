#pragma once

#include "game/mobile/shop/TabView.hpp"
#include "game/window/ABasicExternalWindow.hpp"
#include "kelve/display/button/Button.hpp"

namespace trx {

/// The shop's window: a row of tab buttons over the tiles of the selected tab.
class ShopViewWindow : public ABasicExternalWindow {
public:
    using ABasicExternalWindow::ABasicExternalWindow;

    /// `textureID` names the selected look and ends in "1"; the same name ending in "2" is the other look.
    void _addTab(const std::string& tabId, const std::string& textureID, int numOfItemsOnLine = 3);
    void _addItemToTab(const std::string& tabId, const Ref<DisplayObject>& tile) {
        _tabView->_addItemToTab(tabId, tile);
    }
    void _showTab(const std::string& id);
    const std::vector<Ref<DisplayObject>>& _getTab(const std::string& tabId) {
        return _tabView->_getTab(tabId).buttons;
    }
    void _removeAllButtons(const std::string& tabId) { _tabView->_removeAllButtons(tabId); }

    Signal<const std::string&> SIGNAL_TAB_CLICK;

protected:
    void construct() override;
    void initialize() override;
    /// A tab's button, not selected. Its id is the texture's name without the last character.
    static Ref<Button> o_getButton(const std::string& textureID, Button::Handler callback);

private:
    Ref<TabView> _tabView;
    std::map<std::string, Ref<Button>> _tabButtons;
};

}  // namespace trx
