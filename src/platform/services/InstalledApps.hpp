#pragma once

#include "platform/core/Owner.hpp"

#include <string>
#include <vector>

namespace trx {

/// The other applications on this device.
class InstalledApps : public Owner {
public:
    virtual ~InstalledApps() = default;

    /// Empty when none is known.
    virtual std::vector<std::string> packageIds() const = 0;
    /// Takes the user to the app's store page.
    virtual void install(const std::string& packageId) = 0;
};

}  // namespace trx
