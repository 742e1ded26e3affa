#pragma once

#include "platform/core/Geometry.hpp"

#include <memory>
#include <optional>

namespace trx {

/// Gives a record back to the EffectPool instead of freeing it.
struct ReleaseToPool {
    template <class Record>
    void operator()(Record* record) const {
        record->releaseToPool();
    }
};

struct Effect;
using PooledEffect = std::unique_ptr<Effect, ReleaseToPool>;

/// Something that an object hands on at a contact: a push, once or again and again.
struct Effect {
    static constexpr unsigned DEFAULT_EFFECT_TYPE = 0;
    static constexpr unsigned IMPULSE = 1001;
    static constexpr unsigned EXPLOSION = 1002;
    static constexpr int DEFAULT_OBJECT_TYPE = 0;

    void init(const Effect& values) { *this = values; }
    Effect getCopy() const { return *this; }
    PooledEffect getPoolCopy() const;

    unsigned effectType = DEFAULT_EFFECT_TYPE;
    double modifier = 0;                   ///< an explosion's strength
    int duration = 1;                      ///< applications still due
    double cooldownTime = 0;               ///< simulation ticks before each application
    std::optional<Point> modifier2;        ///< an impulse's vector, or an explosion's epicentre
    int objectType = DEFAULT_OBJECT_TYPE;  ///< a tag for the game's own use

    /// A PooledEffect does this by itself. Only for a record on the heap that nobody else owns.
    void releaseToPool();
};

/// A timed effect that is running on a receiver.
struct AppliedEffect final {
    void init(PooledEffect newEffect = {}, int objectIndex = -1, double applyTime = -1) {
        *this = {std::move(newEffect), objectIndex, applyTime};
    }
    void releaseToPool();

    PooledEffect effect;
    int affectedObjectIndex = -1;
    double nextApplyTime = -1;
};

using PooledAppliedEffect = std::unique_ptr<AppliedEffect, ReleaseToPool>;

}  // namespace trx
