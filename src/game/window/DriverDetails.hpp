#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class Button;
class Driver;
class DriverBodySprite;
class DriverBonusesDisplay;
class MTextField;
class PriceTag;
class RoundedXPBar;

/// The driver picker's right column: a driver's name, figure and bonuses, over either the price or the progress.
class DriverDetails : public Sprite {
public:
    static constexpr int columnWidth = 200;
    static constexpr int columnHeight = 325;
    /// With the bonuses and the share button, which stand beside the column.
    static constexpr int fullWidth = 236;

    void show(const Driver& driver);

    DriverBonusesDisplay& bonuses() const { return *_bonuses; }
    /// It raises no game event.
    Button& purchaseButton() const { return *_purchaseButton; }

protected:
    void construct() override;

private:
    void addProgress();
    void addLevelUpReward(int coins);
    void showPrice(const Driver& driver);

    Ref<MTextField> _name;
    Ref<DriverBodySprite> _figure;
    Ref<DriverBonusesDisplay> _bonuses;
    /// All that shows only for a driver whom the player has.
    Ref<Sprite> _progress;
    Ref<RoundedXPBar> _levelBadge;
    Ref<Button> _purchaseButton;
    Ref<PriceTag> _priceTag;
};

}  // namespace trx
