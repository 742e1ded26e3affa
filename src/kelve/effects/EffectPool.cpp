/*
 * Keeps one stack of spare records for effects and one for applied effects. Taking a record pops a
 * spare, or makes one if there is none, and overwrites it with the given values. Its pointer
 * carries a deleter that leads back to put(), which closes the circle.
 */
#include "kelve/effects/EffectPool.hpp"

#include "platform/core/Singleton.hpp"

#include <vector>

namespace trx {

namespace {

template <class Record>
struct Spares {
    static std::unique_ptr<Record, ReleaseToPool> take(Record values) {
        auto& records = singleton<Spares>().records;
        if (records.empty()) fill(1);
        // release() swaps the plain deleter for the pooling one; the null pointer left behind is
        // popped next.
        std::unique_ptr<Record, ReleaseToPool> record(records.back().release());
        records.pop_back();
        *record = std::move(values);
        return record;
    }

    /// Once the singletons have ended, the record is simply freed.
    static void put(std::unique_ptr<Record> record) {
        if (auto* spares = existingSingleton<Spares>(); spares && record) spares->records.push_back(std::move(record));
    }

    static void fill(int amount) {
        for (int i = 0; i < amount; ++i) singleton<Spares>().records.push_back(std::make_unique<Record>());
    }

    std::vector<std::unique_ptr<Record>> records;
};

}  // namespace

PooledEffect EffectPool::getInit(const Effect& values) {
    return Spares<Effect>::take(values);
}

void EffectPool::release(std::unique_ptr<Effect> effect) {
    Spares<Effect>::put(std::move(effect));
}

void EffectPool::fillPool(int amount) {
    Spares<Effect>::fill(amount);
}

PooledAppliedEffect EffectPool::getAppEffInit(PooledEffect effect, int affectedObjectIndex, double nextApplyTime) {
    return Spares<AppliedEffect>::take({std::move(effect), affectedObjectIndex, nextApplyTime});
}

void EffectPool::releaseAppEff(std::unique_ptr<AppliedEffect> applied) {
    // The inner effect goes back to its own pool now, rather than staying locked in a spare
    // record.
    if (applied) applied->effect.reset();
    Spares<AppliedEffect>::put(std::move(applied));
}

void EffectPool::fillAppEffPool(int amount) {
    Spares<AppliedEffect>::fill(amount);
}

void EffectPool::clearPools() {
    // Only spares are freed. Records still in use are untouched and refill the pools when they are
    // let go.
    singleton<Spares<Effect>>().records.clear();
    singleton<Spares<AppliedEffect>>().records.clear();
}

}  // namespace trx
