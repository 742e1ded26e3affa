#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trx {

class Value;

/// One driver of the catalogue. One with a price is locked until the user record says otherwise.
class Driver {
public:
    Driver(std::string ID, std::string analyticsName, std::string name, std::string headTextureName,
           std::string bodyTextureName, std::string armTextureName, int maxBonuses, int coinPrice = 0,
           int gemsPrice = 0);

    bool locked() const { return _locked; }
    /// Saves at once.
    void setLocked(bool locked);
    /// A saved lock state still wins over the new prices.
    void overridePrices(int coins, int gems);
    void loadSavedData();

    /// They fill the first slots. A bonus may be there twice.
    const std::vector<std::string>& defaultBonuses() const { return _defaultBonuses; }
    void addBonus(std::string_view bonus) { _defaultBonuses.emplace_back(bonus); }
    void addBonuses(const auto&... bonuses) { (addBonus(bonuses), ...); }

    static Value getSavedPlayerData(std::string_view playerID);
    static void savePlayerData();
    static void savePropertyToPlayerData(std::string_view playerID, std::string_view propertyName, const Value& value);

    std::string ID;
    std::string name;
    std::string analyticsName;
    std::string headTextureName;
    std::string bodyTextureName;
    std::string armTextureName;
    int coinPrice = 0;  ///< 0 where the driver has no price in that currency
    int gemsPrice = 0;
    int maxBonuses;  ///< slots, those of the default bonuses included

private:
    std::vector<std::string> _defaultBonuses;
    bool _locked = false;
};

}  // namespace trx
