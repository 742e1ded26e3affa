/*
 * Chooses between demo and real services when the Services object is made, and keeps to that
 * choice. Outside demo mode the constructor fills only installedApps. monitorUrl() follows the
 * same choice and gives each caller a monitor of its own; the demo one is not told the address.
 */
#include "platform/services/Services.hpp"

#include "platform/core/Singleton.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/services/DesktopApps.hpp"
#include "platform/services/HttpMonitor.hpp"
#include "platform/services/demo/DemoAdverts.hpp"
#include "platform/services/demo/DemoDevice.hpp"
#include "platform/services/demo/DemoSocialNetwork.hpp"

namespace trx {

Services& Services::getInstance() {
    return singleton<Services>();
}

// Without a Runtime the real services are chosen. The answer is stored, so the Runtime must exist
// before the first getInstance() for demo mode to take effect.
Services::Services() : _demo(Runtime::current() && Runtime::current()->options().services == ServiceMode::Demo) {
    if (!_demo) {
        installedApps = std::make_unique<DesktopApps>();
        return;
    }
    advertReporting = std::make_unique<DemoAdvertReporting>();
    bannerNetwork = std::make_unique<DemoBannerNetwork>();
    videoNetwork = std::make_unique<DemoVideoNetwork>();
    socialNetwork = std::make_unique<DemoSocialNetwork>();
    ratingPrompt = std::make_unique<DemoRatingPrompt>();
    installedApps = std::make_unique<DemoInstalledApps>();
}

Services::~Services() = default;

std::unique_ptr<UrlMonitor> Services::monitorUrl(const std::string& url) const {
    if (_demo) return std::make_unique<DemoUrlMonitor>();
    return std::make_unique<HttpMonitor>(url);
}

}  // namespace trx
