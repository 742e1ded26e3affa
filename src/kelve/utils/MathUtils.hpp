#pragma once

#include <array>

namespace trx {

/// Cosine and sine over a full turn, in steps of pi / 1024.
class MathUtils {
public:
    using Table = std::array<double, 2048>;

    /// Fills the tables now rather than on their first use.
    static void initLUTs();
    static bool sLUTsCreated();

    static const Table& sCosLUT();
    static const Table& sSinLUT();
};

}  // namespace trx
