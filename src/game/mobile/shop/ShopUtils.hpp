#pragma once

#include "game/mobile/shop/ShopMediator.hpp"

#include <string>

namespace trx {

class ExternalWindow;

/// The way into the shop. The caller opens the window that it gets: the shop, or the offline notice.
class ShopUtils {
public:
    /// `openFrom` names the caller to analytics.
    static Ref<ExternalWindow> requestShopWindow(const std::string& tab, const std::string& openFrom);
    static Ref<ExternalWindow> requestCoinsShopWindow(const std::string& openFrom) {
        return requestShopWindow(ShopMediator::COINS_TAB, openFrom);
    }
    static Ref<ExternalWindow> requestGemsShopWindow(const std::string& openFrom) {
        return requestShopWindow(ShopMediator::GEMS_TAB, openFrom);
    }
    static Ref<ExternalWindow> requestFreeShopWindow(const std::string& openFrom) {
        return requestShopWindow(ShopMediator::FREE_TAB, openFrom);
    }
};

}  // namespace trx
