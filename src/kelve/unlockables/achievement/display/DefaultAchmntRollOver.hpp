/*
 * Fits a general hover panel with title, description and amount to achievements. The instance
 * setters write into text fields that come from the base class, while the static ones change a
 * single record of measurements that the panel reads through metrics().
 */
#pragma once

#include "kelve/display/rollOver/RollOverPanel.hpp"
#include "kelve/unlockables/achievement/display/IAchievementDisplay.hpp"

namespace trx {

/// The hover panel that names and describes an achievement.
class DefaultAchmntRollOver : public RollOverPanel, public IAchievementDisplay {
public:
    // For all panels of this class, from their next layout on.
    static void setOffsetX(double offset) { sharedMetrics().offsetX = offset; }
    static void setOffsetY(double offset) { sharedMetrics().offsetY = offset; }
    static void setMaxWidth(double width) { sharedMetrics().maxWidth = width; }
    static void setSpacingY(double spacing) { sharedMetrics().spacingY = spacing; }

    // setAchievement writes only the title and the description, so the amount reads "$0" until
    // setReward is called.
    DefaultAchmntRollOver() : RollOverPanel(13, "Reward:", "$0", false) {}

    Achievement* achievement() const { return _achievement; }
    void setAchievement(Ref<Achievement> achievement) override;
    void setTitle(std::string title) { write(*_title, std::move(title)); }
    void setDescription(std::string description) { write(*_description, std::move(description)); }
    void setReward(std::string reward) { write(*_amount, std::move(reward)); }
    bool showReward() const { return _showAmount; }
    void setShowReward(bool show);
    // Brings changed measurements into a panel that is already laid out, since the static setters
    // lay nothing out themselves.
    void resetGraphic() { layOut(); }

    TextField& rewardLabelTF() const { return *_amountLabel; }
    TextField& rewardTF() const { return *_amount; }

protected:
    // Returns the very record that the static setters change, so no panel holds a copy that could
    // go stale.
    const Metrics& metrics() const override { return sharedMetrics(); }

private:
    static Metrics& sharedMetrics();

    Ref<Achievement> _achievement;
};

}  // namespace trx
