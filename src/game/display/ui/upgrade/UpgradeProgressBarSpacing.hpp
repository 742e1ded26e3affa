#pragma once

#include "game/display/ui/upgrade/UpgradeProgressBar.hpp"

namespace trx {

/// A row of pips of a given size, whose left edges are `spacing` apart.
class UpgradeProgressBarSpacing : public UpgradeProgressBar {
public:
    UpgradeProgressBarSpacing(int spacing, int itemWidth, int itemHeight, int maxUpgrades)
        : UpgradeProgressBar(0, maxUpgrades), _spacing(spacing), _itemWidth(itemWidth), _itemHeight(itemHeight) {}

protected:
    void place(UpgradeProgressToggleImage& pip, int index) const override {
        pip.setX(_spacing * index);
        pip.setSize(_itemWidth, _itemHeight);
    }

private:
    int _spacing;
    int _itemWidth;
    int _itemHeight;
};

}  // namespace trx
