#pragma once

#include "kelve/display/rollOver/RollOverSource.hpp"
#include "kelve/upgrades/display/UpgradeDisplays.hpp"

namespace trx {

class Button;

/// A leveled upgrade's buy button, which is enabled while the next step is affordable. It pays for what it unlocks.
class DefaultLvlUpgradeDisplay : public RollOverSource, public ILeveledUpgradeDisplay {
public:
    static constexpr const char* BUY_UPGRADE = "UPGR_BUY";

    /// The panel that all displays share: a display object, and a DefaultSingleUpgrRollOver unless another is set.
    template <std::derived_from<ISingleUpgradeDisplay> Panel>
    static void setRollOverInstance(const Ref<Panel>& rollOver) {
        sharedRollOver() = rollOver;
    }
    static ISingleUpgradeDisplay& getRollOverInstance();

    DefaultLvlUpgradeDisplay(Ref<LeveledUpgrade> upgrade, UpgradeCurrency currency)
        : _upgrade(std::move(upgrade)), _currency(std::move(currency)) {}

    void setUpgrade(Ref<LeveledUpgrade> upgrade) override;
    /// Until the next hover, which takes the shared panel.
    void setPopUp(Ref<DisplayObject> popUp) { _popUp = std::move(popUp); }
    void onCurrencyChange();

    Ref<Button> buyBtn;

protected:
    void construct() override;
    /// Makes `buyBtn`.
    virtual void initialize();
    DisplayObject* prepareRollOver() override;

    bool canAffordNextLevel() const;

    Ref<LeveledUpgrade> _upgrade;
    Ref<DisplayObject> _popUp;

private:
    static Ref<DisplayObject>& sharedRollOver();

    void onTriggered(Event& event);
    void buyNextLevel();

    UpgradeCurrency _currency;
};

}  // namespace trx
