/*
 * Precomputes a rising half cosine once, in a singleton built on first use, and answers slope() by
 * lookup.
 */
#include "game/utils/SlopeFunctionUtil.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/core/Singleton.hpp"

#include <cmath>

namespace trx {
namespace {

constexpr std::uint32_t lastIndex = 1023;

struct SlopeTable {
    SlopeTable() {
        // Entry 0 is 0 and entry 512 is 0.5; entry 1023 stops one step short of 1.
        for (std::uint32_t i = 0; i <= lastIndex; ++i) entries[i] = (std::cos(pi + i * (pi / 1024)) + 1) / 2;
    }

    SlopeFunctionUtil::Table entries;
};

}  // namespace

void SlopeFunctionUtil::initLUTs() {
    singleton<SlopeTable>();
}

bool SlopeFunctionUtil::sLUTCreated() {
    return existingSingleton<SlopeTable>() != nullptr;
}

const SlopeFunctionUtil::Table& SlopeFunctionUtil::sSlopeLUT() {
    return singleton<SlopeTable>().entries;
}

double SlopeFunctionUtil::slope(double value) {
    // 0.5 gives 511.5, so entry 511; 1.5 gives 1534, which the mask wraps to 510.
    return sSlopeLUT()[toUint32(value * lastIndex) & lastIndex];
}

}  // namespace trx
