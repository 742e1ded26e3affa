#pragma once

#include "game/gameData/ItemRecord.hpp"

namespace trx {

/// One driver's experience and bought bonuses.
class DriverData : public ItemRecord<DriverData> {
public:
    static constexpr const char* SKUSENOSTI = "sb";  ///< experience
    static constexpr const char* LAST_REWARDED_LEVEL = "lrl";
    static constexpr const char* KUPENE_VYLEPSENIA = "kv";  ///< bought bonuses, by slot

    static DriverData& getCachedDriverData(std::string_view driverID);

    void loadDriver(std::string_view driverID);
    const std::string& currentLoadedDriverID() const { return _id; }

    int xp() const { return read(SKUSENOSTI).integer(-1); }
    void setXp(int value) { write(SKUSENOSTI, value); }
    /// The last level whose reward has been collected.
    int lastRewardedLevel() const { return read(LAST_REWARDED_LEVEL).integer(-1); }
    void setLastRewardedLevel(int value) { write(LAST_REWARDED_LEVEL, value); }

    /// The bonus bought into a slot; empty if there is none. The first slots hold the driver's default bonuses.
    std::string getPurchaseBonus(int index) const;
    void setPurchaseBonus(int index, std::string_view bonus);
    /// The default bonuses, then the bought ones. A blank slot is an empty text.
    std::vector<std::string> getAllBonuses(bool includeBlankSlots = true) const;

    Signal<DriverData&>& onDriverLoaded_Sig = _onLoaded;

private:
    void tidyBonusSlots();
};

}  // namespace trx
