/*
 * Declares a window that takes its upgrades and currency at construction but makes the displays
 * only in initialize(). Which class of display it makes is a static setting, so it has to be
 * chosen before a window is initialized.
 */
#pragma once

#include "kelve/upgrades/display/UpgradeDisplays.hpp"
#include "kelve/window/GridWindow.hpp"

#include <functional>

namespace trx {

/// Lists leveled upgrades, a display each, and lets the player buy their steps.
class DefaultUpgradeWindow : public GridWindow {
public:
    using DisplayClass = std::function<Ref<DisplayObject>(Ref<LeveledUpgrade>, const UpgradeCurrency&)>;

    /// DefaultLvlUpgradeDisplay, unless another is set.
    static const DisplayClass& getUpgradeDisplayClass() { return displayClass(); }
    // Besides the two bases checked below, `Display` needs a constructor that takes the upgrade
    // and the currency, as the factory passes both.
    template <class Display>
    static void setUpgradeDisplayClass() {
        static_assert(
            std::derived_from<Display, ILeveledUpgradeDisplay>,
            "Error: displayUpgrades() _upgrDisplayClass does not implement ILeveledUpgradeDisplay interface!");
        static_assert(std::derived_from<Display, DisplayObject>,
                      "Error: displayUpgrades() _upgrDisplayClass is not a DisplayObject");
        displayClass() = make<Display, const Ref<LeveledUpgrade>&, const UpgradeCurrency&>;
    }

    DefaultUpgradeWindow(std::vector<Ref<LeveledUpgrade>> lvlUpgrades, UpgradeCurrency currency)
        : GridWindow("Upgrades"), _lvlUpgrades(std::move(lvlUpgrades)), _currency(std::move(currency)) {}

    // Adds to the displays already there, so a repeated upgrade gets a second one. The window's
    // own list is not extended.
    void displayUpgrades(const std::vector<Ref<LeveledUpgrade>>& lvlUpgrades);

protected:
    void initialize() override;

private:
    static DisplayClass& displayClass();

    std::vector<Ref<LeveledUpgrade>> _lvlUpgrades;
    // Handed to each display, so that all of them pay from the same balance.
    UpgradeCurrency _currency;
};

}  // namespace trx
