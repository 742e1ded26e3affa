#pragma once

#include "platform/display/Sprite.hpp"

#include <map>

namespace trx {

struct Tab {
    std::vector<Ref<DisplayObject>> buttons;
    int numOfItemsOnLine = 3;
};

/// Shows the tiles of one tab at a time, in centred rows. A tab comes into being when it is first mentioned.
class TabView : public Sprite {
public:
    /// The grid's width and the size of a cell.
    static constexpr int viewWidth = 520;
    static constexpr int m_itemWidth = 130;
    static constexpr int m_itemHeight = 162;

    void _addTab(const std::string& tabId, int numOfItemsOnLine = 3);
    const Tab& _getTab(const std::string& tabId) { return _tabs[tabId]; }
    int _totalTabs() const { return static_cast<int>(_tabs.size()); }
    /// A tile that is already there keeps its place.
    void _addItemToTab(const std::string& tabId, const Ref<DisplayObject>& tile);
    void _showTab(const std::string& id);
    /// Disposes the tab's tiles.
    void _removeAllButtons(const std::string& tabId);

protected:
    void onDispose() override;

private:
    std::map<std::string, Tab> _tabs;
    const Tab* _shown = nullptr;
};

}  // namespace trx
