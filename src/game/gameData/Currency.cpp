#include "game/gameData/Currency.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/core/Singleton.hpp"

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
    _store.addProperty(COINS, startingCoins);
    _store.addProperty(DIAMONDS, startingGems);
    singleton<NewestCurrency>().instance = this;
}

void Currency::earn(std::string_view code, int amount) {
    if (code == COINS) setCoins(toInt32(static_cast<double>(coins()) + amount));
    if (code == DIAMONDS) setDiamonds(toInt32(static_cast<double>(diamonds()) + amount));
}

void Currency::change(const char* key, int value, bool save, const Signal<int, int>& changed) {
    const int delta = toInt32(static_cast<double>(value) - _store.integer(key));
    _store.set(key, value);
    if (save) _store.flushData();
    changed.dispatch(value, delta);
}

}  // namespace trx
