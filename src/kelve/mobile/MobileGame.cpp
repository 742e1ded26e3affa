/*
 * Holds one shared connection monitor, created by the first initialisation and set to watch afresh
 * by later ones.
 */
#include "kelve/mobile/MobileGame.hpp"

#include "platform/core/Singleton.hpp"
#include "platform/runtime/Settings.hpp"

namespace trx {

namespace {
struct RunningMonitor {
    InternetConnectionMonitor monitor{Settings::getInstance().reachabilityUrl};
};
}  // namespace

void MobileGame::initializeInternetConnectionMonitor() {
    singleton<RunningMonitor>().monitor._checkConnection();
}

InternetConnectionMonitor* MobileGame::internetConnectionMonitor() {
    // Looks without creating, so asking does not bring a monitor into being.
    auto* running = existingSingleton<RunningMonitor>();
    return running ? &running->monitor : nullptr;
}

}  // namespace trx
