/*
 * Has the platform watch one address and stores each report for isOnline() before passing it on.
 */
#include "kelve/mobile/InternetConnectionMonitor.hpp"

#include "platform/services/Services.hpp"
#include "platform/services/UrlMonitor.hpp"

namespace trx {

InternetConnectionMonitor::InternetConnectionMonitor(std::string address) : _address(std::move(address)) {}

// Defined here, where UrlMonitor is a complete type, because the unique_ptr must be able to delete
// it.
InternetConnectionMonitor::~InternetConnectionMonitor() = default;

void InternetConnectionMonitor::_checkConnection() {
    _monitor = Services::getInstance().monitorUrl(_address);
    _monitor->statusReported.add(this, [this](bool reachable) {
        _online = reachable;
        connectionStateChange_Sig.dispatch(reachable);
    });
}

}  // namespace trx
