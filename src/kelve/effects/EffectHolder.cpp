/*
 * Owns a list of pooled effects and offers each one first to a global hook and then, if the hook
 * agrees, to a receiver. Applying leaves the list as it is, so the same effects can be handed on
 * at every contact. Removed effects return to the pool through their smart pointers.
 */
#include "kelve/effects/EffectHolder.hpp"

#include "kelve/effects/EffectReceiver.hpp"

namespace trx {

void EffectHolder::applyEffects(EffectReceiver* effectReceiver, int objectIndex, std::optional<Point> position) {
    if (!effectsEnabled) return;
    // By index and by value: a hook or a listener may change the list.
    for (std::size_t i = 0; i < _effects.size(); ++i) {
        const Effect effect = *_effects[i];
        // The hook runs even without a receiver, so global effects need none.
        if (applyGlobalEffect(effect, objectIndex, position) && effectReceiver)
            effectReceiver->applyEffect(effect, objectIndex, position);
    }
}

bool EffectHolder::hasEffect(unsigned effectType) const {
    return findEffect(effectType) != nullptr;
}

void EffectHolder::addEffect(PooledEffect effect) {
    if (effect) _effects.push_back(std::move(effect));
}

void EffectHolder::setEffect(PooledEffect effect) {
    // Clearing comes first and is unconditional, so a null effect leaves the holder empty.
    removeEffects();
    addEffect(std::move(effect));
}

void EffectHolder::updateEffect(const Effect& effect) {
    if (Effect* held = findEffect(effect.effectType)) {
        *held = effect;
    } else {
        addPoolEffect(effect);
    }
}

void EffectHolder::removeEffects() {
    while (!_effects.empty()) _effects.pop_back();
}

Ref<EffectHolder> EffectHolder::copy(std::string name) const {
    // The twin is a plain EffectHolder, whatever the class of this one, and gets its own copies of
    // the effects.
    auto twin = make<EffectHolder>(std::move(name));
    twin->effectsEnabled = effectsEnabled;
    copyEffectsTo(*twin);
    return twin;
}

void EffectHolder::copyEffectsTo(EffectHolder& destination) const {
    // The count is taken beforehand, so that copying a holder into itself ends: two effects become
    // four.
    for (std::size_t i = 0, count = _effects.size(); i < count; ++i) destination.addPoolEffect(*_effects[i]);
}

void EffectHolder::onDispose() {
    removeEffects();
    SceneObject::onDispose();
}

Effect* EffectHolder::findEffect(unsigned effectType) const {
    for (const PooledEffect& effect : _effects) {
        if (effect->effectType == effectType) return effect.get();
    }
    return nullptr;
}

}  // namespace trx
