#pragma once

#include "harness/Harness.hpp"

#include <random>

namespace trx {

/// Buys whatever is left to buy through the game's windows, and drives now and then.
class Shopper {
public:
    struct Worth {
        long coins = 0;
        long gems = 0;
    };

    /// The balances, plus the price of everything that the player owns. No purchase changes it.
    static Worth worth();

    Shopper(Harness& game, std::uint64_t seed) : _game(game), _random(seed) {}

    void buySomething();
    /// A short run, to its game over and on to the garage.
    void drive();

private:
    template <class Items>
    auto anyOf(const Items& items) {
        return items[_random() % items.size()];
    }

    /// Those that a purchase left open, and a notice that the game opened by itself.
    void closeWindows();
    /// A window that sells one thing at random; null if the player has that already.
    Ref<ExternalWindow> anyOffer();

    Harness& _game;
    std::mt19937_64 _random;
};

}  // namespace trx
