#pragma once

namespace trx {

/// The names of the nine-slice skins; see AAssets::getScale9Image().
struct Scale9Aliases {
    static constexpr const char* SCREWED = "screwed";
    static constexpr const char* BASIC = "basic";
    static constexpr const char* DARK = "dark";
    static constexpr const char* SCREWED_GOLD = "screwedGold";
};

}  // namespace trx
