#pragma once

#include "kelve/mobile/InternetConnectionMonitor.hpp"

namespace trx {

/// The registry of the device services that run all the time.
class MobileGame {
public:
    /// Starts watching the reachability address of the settings.
    static void initializeInternetConnectionMonitor();
    /// Null before that.
    static InternetConnectionMonitor* internetConnectionMonitor();
};

}  // namespace trx
