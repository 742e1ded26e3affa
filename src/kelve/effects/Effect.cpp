/*
 * Passes heap records to the pool by wrapping `this` in a unique_ptr, so the caller must not use
 * the record afterwards.
 */
#include "kelve/effects/Effect.hpp"

#include "kelve/effects/EffectPool.hpp"

namespace trx {

PooledEffect Effect::getPoolCopy() const {
    return EffectPool::getInit(*this);
}

void Effect::releaseToPool() {
    EffectPool::release(std::unique_ptr<Effect>(this));
}

void AppliedEffect::releaseToPool() {
    EffectPool::releaseAppEff(std::unique_ptr<AppliedEffect>(this));
}

}  // namespace trx
