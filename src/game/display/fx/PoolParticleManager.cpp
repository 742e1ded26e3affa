/*
 * Makes a PoolFactory for a particle type on first demand, with 20 spares and growth by 10, and
 * finds it again on return through the particle's _getClassPrototype(). That value must therefore
 * equal the typeid the particle was taken with.
 */
#include "game/display/fx/PoolParticleManager.hpp"

#include "platform/core/Errors.hpp"

namespace trx {

AParticle& PoolParticleManager::take(std::type_index kind, PoolFactory::Maker maker) {
    Ref<PoolFactory>& factory = _factories[kind];
    if (!factory) factory = make<PoolFactory>(maker, 20, 10);
    return *factory->get();
}

void PoolParticleManager::_setObjectToPool(AParticle& particle) {
    const auto factory = _factories.find(particle._getClassPrototype());
    if (factory == _factories.end()) throw StateError("tento objet nebol zinicializovany pool");
    factory->second->release(&particle);
}

void PoolParticleManager::dispose() {
    // The map is emptied before the first factory is disposed.
    for (const auto& [kind, factory] : std::exchange(_factories, {})) factory->dispose();
}

}  // namespace trx
