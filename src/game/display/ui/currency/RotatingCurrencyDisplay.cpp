/*
 * Puts a coin beside a counter that listens to the coin balance. The first value is set at once
 * when construction switches updates on, and later changes roll.
 */
#include "game/display/ui/currency/RotatingCurrencyDisplay.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/numbers/AnimatedNumberDisplay.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/gameData/Currency.hpp"
#include "platform/core/Numbers.hpp"

#include <algorithm>

namespace trx {

namespace {
constexpr double rollSeconds = 0.5;
}

void RotatingCurrencyDisplay::construct() {
    Sprite::construct();
    const auto coin = addChild(imageOf("ico_coin_gold"));
    coin->setScale(0.85);

    _counter = addChild(GFont::_getFontStyleAnimatedCurrencyNumber());
    _counter->shortenToKiloFrom = 1'000'000;
    _counter->shortenToMegaFrom = 1'000'000'000;

    // The taller of the two sets the row's height and both are centred in it: a coin 34 high
    // beside a counter 40 high gets y 3, the counter 0.
    const int height = toInt32(std::max(coin->height(), _counter->height()));
    coin->setPosition(2, half(height - coin->height()));
    _counter->setPosition(coin->bounds().right() + 3, half(height - _counter->height()));
    setUpdateEnabled(true);
}

void RotatingCurrencyDisplay::updateValue() {
    _counter->setValue(Currency::getInstance().coins());
}

void RotatingCurrencyDisplay::setUpdateEnabled(bool enabled) {
    // Returns when nothing changes, so that one listener at most is registered.
    if (enabled == std::exchange(_updateEnabled, enabled)) return;
    auto& coinsChanged = Currency::getInstance().onCoinsChanged_Sig;
    if (!enabled) {
        coinsChanged.remove(this);
        return;
    }
    coinsChanged.add(this, [this](int balance, int) { _counter->animateValue(balance, rollSeconds); });
    // Catches up without a roll.
    updateValue();
}

}  // namespace trx
