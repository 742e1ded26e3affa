#pragma once

#include "platform/core/Singleton.hpp"

namespace trx::ui {

/// The kind of device that the controls are shown on. A desktop counts as a tablet; a phone port says otherwise.
struct Device {
    static Device& getInstance() { return singleton<Device>(); }

    bool isTablet = true;
};

}  // namespace trx::ui
