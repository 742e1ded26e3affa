/*
 * Creates the reward badge as a child of the button and places it by the size of the button's
 * contents. Both initialize() and setupRewardDisplay() end in placeBadge(), so the badge is placed
 * whichever of them comes later.
 */
#include "kelve/display/button/ButtonWithRewardDisplay.hpp"

#include "kelve/display/BonusLine.hpp"
#include "kelve/utils/Utils.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

void ButtonWithRewardDisplay::initialize() {
    Button::initialize();
    placeBadge();
}

void ButtonWithRewardDisplay::setupRewardDisplay(int amount, const std::string& currencyIconName,
                                                 bool showInRightCorner) {
    _showInRightCorner = showInRightCorner;
    _bonusLine.disposeAndReset();
    _bonusLine = addChild(make<BonusLine>(currencyIconName, amount, Utils::numOfDigitsInInteger(amount)));
    // A new badge takes over the remembered visibility, which starts as false, so it stays hidden
    // until setRewardVisible(true).
    _bonusLine->setVisible(_rewardVisible);
    placeBadge();
}

void ButtonWithRewardDisplay::setRewardVisible(bool visible) {
    _rewardVisible = visible;
    if (_bonusLine) _bonusLine->setVisible(visible);
}

void ButtonWithRewardDisplay::placeBadge() {
    if (!_bonusLine) return;
    // With contents 200 wide and a badge 40 wide, x is 200 in the right corner and 180 otherwise.
    _bonusLine->setPosition(_contents->width() - (_showInRightCorner ? 0 : half(_bonusLine->width())),
                            _contents->height() - half(_bonusLine->height()));
}

}  // namespace trx
