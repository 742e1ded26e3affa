#pragma once

#include <array>

namespace trx {

/// The half cosine from 0 to 1 that every hill is made of, as a table.
class SlopeFunctionUtil {
public:
    using Table = std::array<double, 1024>;

    /// Fills the table now rather than on its first use.
    static void initLUTs();
    static bool sLUTCreated();
    static const Table& sSlopeLUT();

    /// The entry for a value in [0, 1], not interpolated: slope(1) is just below 1. Other values wrap around.
    static double slope(double value);
};

}  // namespace trx
