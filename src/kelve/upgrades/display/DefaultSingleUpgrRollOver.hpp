#pragma once

#include "kelve/display/rollOver/RollOverPanel.hpp"
#include "kelve/upgrades/display/UpgradeDisplays.hpp"

namespace trx {

/// The hover panel that describes one step of an upgrade, with its price in stars.
class DefaultSingleUpgrRollOver : public RollOverPanel, public ISingleUpgradeDisplay {
public:
    /// Made anew once it has been disposed. Not the panel that the upgrade displays share.
    static DefaultSingleUpgrRollOver& getSharedInstance();

    // For all panels of this class, from their next layout on.
    static void setOffsetX(double offset) { sharedMetrics().offsetX = offset; }
    static void setOffsetY(double offset) { sharedMetrics().offsetY = offset; }
    static void setMaxWidth(double width) { sharedMetrics().maxWidth = width; }
    static void setSpacingY(double spacing) { sharedMetrics().spacingY = spacing; }

    DefaultSingleUpgrRollOver() : RollOverPanel(11, "Price:", "0", true) {}

    SingleUpgrade* upgrade() const { return _upgrade; }
    void setUpgrade(Ref<SingleUpgrade> upgrade) override;
    void setPrice(std::string price) override { write(*_amount, std::move(price)); }
    bool showPrice() const { return _showAmount; }
    void setShowPrice(bool show) override;
    void setTitle(std::string title) override { write(*_title, std::move(title)); }
    void setDescription(std::string description) override { write(*_description, std::move(description)); }
    void updateGraphic() override { layOut(); }

    TextField& priceLabelTF() const { return *_amountLabel; }
    TextField& priceTF() const { return *_amount; }

protected:
    const Metrics& metrics() const override { return sharedMetrics(); }

private:
    static Metrics& sharedMetrics();

    Ref<SingleUpgrade> _upgrade;
};

}  // namespace trx
