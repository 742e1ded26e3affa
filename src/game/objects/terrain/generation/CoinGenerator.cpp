/*
 * Breaks an amount into coins greedily.
 */
#include "game/objects/terrain/generation/CoinGenerator.hpp"

#include <algorithm>

namespace trx {

std::vector<int> CoinGenerator::_getCoins(int totalValue, int minimumCoins, bool increase) {
    std::vector<int> coins;
    for (const int value : DEFINITIONS) {
        // For 130 with a minimum of 3, 100 and 50 are skipped, then come six 20s and one 10.
        if (coins.empty() && totalValue / value < minimumCoins) continue;
        for (; totalValue >= value; totalValue -= value) coins.push_back(value);
    }
    if (increase) std::ranges::reverse(coins);
    return coins;
}

}  // namespace trx
