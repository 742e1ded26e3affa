/*
 * Computes 2048 cosines and sines together on first access, keeps them in one singleton, and hands
 * out references to it; sLUTsCreated() looks without building.
 */
#include "kelve/utils/MathUtils.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/core/Singleton.hpp"

#include <cmath>

namespace trx {
namespace {

struct TrigonometricTables {
    TrigonometricTables() {
        for (std::size_t i = 0; i < cosines.size(); ++i) {
            // Index 512 is pi / 2 and 2047 lies one step short of a full turn, so an index from a
            // larger angle has to wrap at 2048.
            const double angle = static_cast<double>(i) * (pi / 1024);
            cosines[i] = std::cos(angle);
            sines[i] = std::sin(angle);
        }
    }

    MathUtils::Table cosines;
    MathUtils::Table sines;
};

}  // namespace

void MathUtils::initLUTs() {
    singleton<TrigonometricTables>();
}

bool MathUtils::sLUTsCreated() {
    return existingSingleton<TrigonometricTables>() != nullptr;
}

const MathUtils::Table& MathUtils::sCosLUT() {
    return singleton<TrigonometricTables>().cosines;
}

const MathUtils::Table& MathUtils::sSinLUT() {
    return singleton<TrigonometricTables>().sines;
}

}  // namespace trx
