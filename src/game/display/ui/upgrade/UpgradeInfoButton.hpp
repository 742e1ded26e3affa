#pragma once

#include "game/display/ui/button/ClickableSprite.hpp"
#include "game/display/ui/upgrade/UpgradeProgressBar.hpp"

namespace trx {

class VehicleData;

/// One kind of upgrade of the player's current vehicle: its icon on a plate of the tier's colour, that tier's pips
/// below, and a sign above while the next one is affordable. The sign is no part of the bounds.
class UpgradeInfoButton : public ClickableSprite {
public:
    /// One of UpgradeConstants' kinds.
    explicit UpgradeInfoButton(int upgradeID) : _upgradeID(upgradeID) {}

    static constexpr UpgradeTier TYPE_BRONZE = UpgradeTier::Bronze;
    static constexpr UpgradeTier TYPE_SILVER = UpgradeTier::Silver;
    static constexpr UpgradeTier TYPE_GOLD = UpgradeTier::Gold;

    int upgradeID() const { return _upgradeID; }
    UpgradeTier tier() const { return _tier; }
    const UpgradeProgressBar& pips() const { return *_pips; }
    bool showsCanBuySign() const;

    void _setType(UpgradeTier tier);
    /// A change of the coins alone does not reach the sign; this does.
    void _updateCanUpgradeInfo();

    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.boundsOf(_extent); }

protected:
    void construct() override;

private:
    void followCurrentVehicle();
    void updateData(VehicleData& vehicle);

    int _upgradeID;
    int _bought = 0;
    int _available = 0;
    UpgradeTier _tier = TYPE_BRONZE;
    Weak<VehicleData> _vehicle;
    Ref<Image> _canBuySign;
    Ref<Image> _background;
    Ref<UpgradeProgressBar> _pips;
    Rectangle _extent;
};

}  // namespace trx
