#pragma once

#include "platform/core/Singleton.hpp"

#include <string>

namespace trx {

/// The names of the graphics presets.
struct GraphicSettings {
    /// The preset's key among the user's graphics settings.
    static constexpr const char* GRAPHIC_PRESET_PROP = "_preset";

    static constexpr const char* LOW = "low";
    static constexpr const char* MEDIUM = "medium";
    static constexpr const char* HIGH = "high";
    static constexpr const char* ULTRA = "ultra";

    /// The preset of a user who has chosen none. A game may change it before it opens the user's data.
    static std::string& DEFAULT() {
        struct Preset {
            std::string name = HIGH;
        };
        return singleton<Preset>().name;
    }
};

}  // namespace trx
