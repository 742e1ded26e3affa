#pragma once

#include "platform/services/InstalledApps.hpp"
#include "platform/services/Services.hpp"

namespace trx {

/// Hands out the device's installed-apps service.
struct PackageManagerUtils {
    static InstalledApps& getInstance() { return *Services::getInstance().installedApps; }
};

}  // namespace trx
