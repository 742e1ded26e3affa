/*
 * Keeps the tiles of all tabs but has just the shown tab's tiles as children; a tile's position is
 * worked out once, when it is added.
 */
#include "game/mobile/shop/TabView.hpp"

#include <algorithm>

namespace trx {

void TabView::_addTab(const std::string& tabId, int numOfItemsOnLine) {
    _tabs[tabId].numOfItemsOnLine = std::max(numOfItemsOnLine, 1);
}

void TabView::_addItemToTab(const std::string& tabId, const Ref<DisplayObject>& tile) {
    Tab& tab = _tabs[tabId];
    if (std::count(tab.buttons.begin(), tab.buttons.end(), tile.get()) > 0) return;
    const int column = static_cast<int>(tab.buttons.size()) % tab.numOfItemsOnLine;
    const int row = static_cast<int>(tab.buttons.size()) / tab.numOfItemsOnLine;
    // With 4 per line the margin is (520 - 4 * 130) / 2 = 0, so the sixth tile, column 1 of row 1,
    // is at (130, 162). With 3 per line the margin is 65.
    tile->setPosition((viewWidth - tab.numOfItemsOnLine * m_itemWidth) / 2.0 + column * m_itemWidth,
                      row * m_itemHeight);
    tab.buttons.push_back(tile);
    if (&tab == _shown) addChild(tile);
}

void TabView::_showTab(const std::string& id) {
    removeChildren();
    // The pointer stays good when tabs are added later, as a std::map doesn't move its elements.
    _shown = &_tabs[id];
    for (const auto& tile : _shown->buttons) addChild(tile);
}

void TabView::_removeAllButtons(const std::string& tabId) {
    for (const auto& tile : std::exchange(_tabs[tabId].buttons, {})) tile->dispose();
}

void TabView::onDispose() {
    for (const auto& [id, tab] : _tabs) _removeAllButtons(id);  // only the shown tab's tiles are children
    Sprite::onDispose();
}

}  // namespace trx
