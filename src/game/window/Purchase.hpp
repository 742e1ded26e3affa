#pragma once

#include <functional>
#include <string>

namespace trx {

class Driver;
class GameEventOwner;

/// An amount of one of the two currencies.
struct Price {
    static Price coins(int amount) { return {.amount = amount, .inGems = false}; }
    static Price gems(int amount) { return {.amount = amount, .inGems = true}; }
    /// In gems if the driver has such a price, else in coins.
    static Price of(const Driver& driver);

    bool affordable() const;
    const char* iconTextureName() const { return inGems ? "ico_ruby" : "ico_coin_gold"; }
    /// "coins" or "gems", in the player's language.
    std::string currencyName() const;

    int amount = 0;
    bool inGems = false;
};

/// One thing on sale: the buying flow that all windows share.
struct Purchase {
    /// Unlocks a driver of the catalogue.
    static Purchase of(Driver& driver);

    /// If the player can afford it: delivers, charges, tells analytics and gives true. Item and balance are saved in
    /// the same frame, and so in one transaction. Otherwise nothing is written, and `seller` opens the shop, which
    /// knows it as `source`. What is owned already is neither charged for nor leads to the shop.
    bool attempt(GameEventOwner& seller, const std::string& source) const;

    struct Receipt {
        std::string category;
        std::string action;
        std::string label;
    };

    Price price;
    bool owned = false;
    /// Writes the item to its record.
    std::function<void()> deliver;
    /// The analytics event.
    Receipt receipt;
};

}  // namespace trx
