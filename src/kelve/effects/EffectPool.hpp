#pragma once

#include "kelve/effects/Effect.hpp"

namespace trx {

/// Spare effect records, so that play reuses them. What is taken comes back by itself when its holder lets go.
class EffectPool {
public:
    static PooledEffect get() { return getInit({}); }
    static PooledEffect getInit(const Effect& values);
    static void release(std::unique_ptr<Effect> effect);
    static void fillPool(int amount);

    static PooledAppliedEffect getAppEff() { return getAppEffInit(); }
    static PooledAppliedEffect getAppEffInit(PooledEffect effect = {}, int affectedObjectIndex = -1,
                                             double nextApplyTime = -1);
    static void releaseAppEff(std::unique_ptr<AppliedEffect> applied);
    static void fillAppEffPool(int amount);

    static void clearPools();
};

}  // namespace trx
