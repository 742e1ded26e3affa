#pragma once

#include "kelve/effects/Effect.hpp"
#include "platform/scene/SceneObject.hpp"

#include <vector>

namespace trx {

class EffectReceiver;

/// Carries effects and hands them on. It keeps them: a receiver copies what it needs.
class EffectHolder : public SceneObject {
public:
    using SceneObject::SceneObject;

    void applyEffects(EffectReceiver* effectReceiver = nullptr, int objectIndex = -1,
                      std::optional<Point> position = {});

    const std::vector<PooledEffect>& effects() const { return _effects; }
    bool hasEffect(unsigned effectType) const;
    /// Takes the effect over; null is ignored.
    void addEffect(PooledEffect effect);
    void addPoolEffect(const Effect& values) { addEffect(values.getPoolCopy()); }
    /// Replaces all effects by this one, or by none.
    void setEffect(PooledEffect effect);
    /// Overwrites the first effect of the same type, or adds a copy.
    void updateEffect(const Effect& effect);
    void removeEffects();

    Ref<EffectHolder> copy(std::string name) const;
    void copyEffectsTo(EffectHolder& destination) const;

    bool effectsEnabled = true;

protected:
    /// Sees each effect before the receiver does, and withholds it by answering false.
    virtual bool applyGlobalEffect(const Effect& /*effect*/, int /*objectIndex*/, std::optional<Point> /*position*/) {
        return true;
    }
    void onDispose() override;

private:
    Effect* findEffect(unsigned effectType) const;

    std::vector<PooledEffect> _effects;
};

}  // namespace trx
