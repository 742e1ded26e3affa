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
    /// With the bonuses, which stand beside the column.
    static constexpr int fullWidth = 236;

    void show(const Driver& driver);
    /// The right and the bottom edge of all its parts, the share button's too.
    Point extent() const { return _extent; }

    DriverBonusesDisplay& bonuses() const { return *_bonuses; }
    /// It raises no game event.
    Button& purchaseButton() const { return *_purchaseButton; }

protected:
    void construct() override;

private:
    /// A plate with the price tag as its face.
    void o_createDriverPurchaseButton();
    void addProgress();
    void setLevelUpReward(int coins, double top);
    void showPrice(const Driver& driver);

    Ref<MTextField> _name;
    Ref<DriverBodySprite> _figure;
    Ref<DriverBonusesDisplay> _bonuses;
    /// All that shows only for a driver whom the player has.
    Ref<Sprite> _progress;
    Ref<RoundedXPBar> _levelBadge;
    Ref<Button> _purchaseButton;
    Ref<PriceTag> _priceTag;
    Point _extent;
};

}  // namespace trx
