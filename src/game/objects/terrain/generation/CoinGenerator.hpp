#pragma once

#include <array>
#include <vector>

namespace trx {

class CoinGenerator {
public:
    static constexpr std::array DEFINITIONS{10000, 5000, 2000, 1000, 500, 300, 200, 100, 50, 20, 10, 5, 3, 2, 1};

    /// Splits an amount into coins, starting with the largest of which it holds `minimumCoins`; none if there is no
    /// such coin. With `increase` the smallest come first.
    static std::vector<int> _getCoins(int totalValue, int minimumCoins = 3, bool increase = true);
};

}  // namespace trx
