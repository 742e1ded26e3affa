#pragma once

#include "kelve/display/button/Button.hpp"

namespace trx {

class BonusLine;

/// A button with a reward badge astride its bottom right corner. The badge does not shrink with a press.
class ButtonWithRewardDisplay : public Button {
public:
    using Button::Button;

    /// The badge ends at the button's right edge or, without `showInRightCorner`, half its own width before it.
    void setupRewardDisplay(int amount, const std::string& currencyIconName, bool showInRightCorner = true);
    BonusLine* bonusLine() const { return _bonusLine; }

    bool rewardVisible() const { return _rewardVisible; }
    void setRewardVisible(bool visible);

protected:
    void initialize() override;

private:
    void placeBadge();

    Ref<BonusLine> _bonusLine;
    bool _showInRightCorner = false;
    bool _rewardVisible = false;
};

}  // namespace trx
