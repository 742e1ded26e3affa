#pragma once

#include "platform/services/InstalledApps.hpp"

namespace trx {

/// The desktop entries of the XDG data folders. An app's package id is its entry's name without ".desktop".
class DesktopApps : public InstalledApps {
public:
    std::vector<std::string> packageIds() const override;
    /// Opens the app's page in the desktop's software centre.
    void install(const std::string& packageId) override;
};

}  // namespace trx
