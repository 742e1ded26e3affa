#pragma once

#include "platform/core/Object.hpp"

#include <string_view>

namespace trx {

class ShopViewWindow;

/// Stocks a shop window. There is one tab so far, the free one, so it opens on that whichever is asked for.
class ShopMediator {
public:
    /// The game event on which screens open the shop.
    static constexpr const char* SHOP_WINDOW = "SHOP_WND";
    static constexpr const char* FREE_TAB = "freeTab";
    static constexpr const char* COINS_TAB = "coinsTab";
    static constexpr const char* GEMS_TAB = "gemsTab";

    explicit ShopMediator(std::string_view activeTab);

    /// The window does without its mediator from here on.
    const Ref<ShopViewWindow>& _getGraphics() const { return _window; }

private:
    Ref<ShopViewWindow> _window;
};

}  // namespace trx
