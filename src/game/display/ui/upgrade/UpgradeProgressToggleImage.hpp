#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class Image;

/// Upgrades come in tiers of five.
enum class UpgradeTier { Bronze = 0, Silver = 1, Gold = 2 };
inline constexpr int upgradesPerTier = 5;

/// The tier of a vehicle's upgrade by its place, counted from 0.
constexpr UpgradeTier tierOfUpgrade(int index) {
    return index < upgradesPerTier       ? UpgradeTier::Bronze
           : index < 2 * upgradesPerTier ? UpgradeTier::Silver
                                         : UpgradeTier::Gold;
}

/// One pip of an upgrade bar: a socket, lit or not.
class UpgradeProgressToggleImage : public Sprite {
public:
    /// Lit at first.
    bool state() const;
    void setState(bool lit);
    void _setType(UpgradeTier tier);

protected:
    void construct() override;

private:
    Ref<Image> _light;
};

}  // namespace trx
