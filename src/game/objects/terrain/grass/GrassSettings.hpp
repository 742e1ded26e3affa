#pragma once

namespace trx {

/// The grass quality, as saved among the graphics settings.
struct GrassSettings {
    static constexpr const char* GRASS_SETTING_PROP = "grassSett";

    static constexpr int LOW = 1;     ///< no blades
    static constexpr int MEDIUM = 2;  ///< blades that stand still
    static constexpr int HIGH = 3;    ///< blades that sway in the wind
    static constexpr int ULTRA = 4;   ///< and that the vehicle pushes
};

/// Which blades grow on a track, and how densely.
struct GrassGeneratorIDs {
    static constexpr int UNDEFINED = 0;
    static constexpr int BASIC_CONTINUOUS = 1;
    static constexpr int BROWN_SPARSE = 2;
    static constexpr int DRY_SPARSE = 3;
};

}  // namespace trx
