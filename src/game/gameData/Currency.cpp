/*
 * Keeps the saved balances of coins and diamonds and signals their changes. getInstance gives the
 * Currency built last while it lives, and otherwise the shared one.
 */
#include "game/gameData/Currency.hpp"

#include "kelve/utils/datastructure/SavedNumber.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Singleton.hpp"

#include <algorithm>
#include <climits>

namespace trx {

namespace {

constexpr int startingCoins = 1000;
constexpr int startingGems = 20;

struct NewestCurrency {
    Weak<Currency> instance;
};

}  // namespace

Currency& Currency::getInstance() {
    Currency* newest = singleton<NewestCurrency>().instance;
    return newest ? *newest : singleton<Currency>();
}

Currency::Currency(std::string saveName) : _store(std::move(saveName)) {
    addWholeNumber(_store, COINS, startingCoins, {.least = 0});
    addWholeNumber(_store, DIAMONDS, startingGems, {.least = 0});
    singleton<NewestCurrency>().instance = this;
}

void Currency::add(std::string_view code, int amount, bool save) {
    const auto plusAmount = [amount](double balance) {
        // The sum is made in double and then limited, so it cannot wrap round: 2147483000 plus
        // 1000 gives 2147483647.
        return toInt32(std::clamp<double>(balance + amount, INT_MIN, INT_MAX));
    };
    if (code == COINS) change(COINS, plusAmount(coins()), save, onCoinsChanged_Sig);
    if (code == DIAMONDS) change(DIAMONDS, plusAmount(diamonds()), save, onDiamondChanged_Sig);
}

void Currency::change(const char* key, int value, bool save, const Signal<int, int>& changed) {
    // Read before the store is overwritten, or the difference would be lost: going from 1000 to
    // 1200 signals 1200 and 200.
    const int delta = toInt32(static_cast<double>(value) - _store.integer(key));
    _store.set(key, value);
    if (save) _store.flushData();
    // Signalled last, so a listener that reads the balance finds the new one.
    changed.dispatch(value, delta);
}

}  // namespace trx
