#pragma once

#include "kelve/utils/datastructure/DataStorage.hpp"
#include "platform/core/Signal.hpp"

namespace trx {

/// The player's coins and gems (called diamonds here). Nothing is refused: whoever spends checks the balance first.
class Currency : public Owner {
public:
    /// The store's keys, and the currencies' codes throughout the game.
    static constexpr const char* COINS = "_cs";
    static constexpr const char* DIAMONDS = "_ds";

    /// The newest Currency; made on first use.
    static Currency& getInstance();

    explicit Currency(std::string saveName = "_Crc");

    int coins() const { return _store.integer(COINS); }
    int diamonds() const { return _store.integer(DIAMONDS); }
    /// These save at once.
    void setCoins(int value) { change(COINS, value, true, onCoinsChanged_Sig); }
    void setDiamonds(int value) { change(DIAMONDS, value, true, onDiamondChanged_Sig); }

    /// The same balances, for changes that come many in a row. The next flush saves them.
    int coinsNoSave() const { return coins(); }
    int diamondsNoSave() const { return diamonds(); }
    void setCoinsNoSave(int value) { change(COINS, value, false, onCoinsChanged_Sig); }
    void setDiamondsNoSave(int value) { change(DIAMONDS, value, false, onDiamondChanged_Sig); }

    /// Adds to the balance of that code, which stops at the ends of an int. An unknown code earns nothing.
    void earn(std::string_view code, int amount) { add(code, amount, true); }
    void earnNoSave(std::string_view code, int amount) { add(code, amount, false); }

    void flushData() { _store.flushData(); }
    /// Back to a new player's balances, without a signal.
    void clearData() { _store.clearData(); }

    /// The new balance and its change.
    Signal<int, int> onCoinsChanged_Sig;
    Signal<int, int> onDiamondChanged_Sig;

private:
    void add(std::string_view code, int amount, bool save);
    void change(const char* key, int value, bool save, const Signal<int, int>& changed);

    mutable DataStorage _store;
};

}  // namespace trx
