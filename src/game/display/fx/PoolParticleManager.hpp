#pragma once

#include "game/display/fx/particles/AParticle.hpp"
#include "platform/scene/ObjectPool.hpp"

#include <map>

namespace trx {

/// The spare particles of one kind.
class PoolFactory : public ObjectPool<AParticle> {
public:
    using Maker = Ref<AParticle> (*)();

    explicit PoolFactory(Maker maker, int size = 100, int sizeAdd = 50)
        : ObjectPool(sizeAdd), _maker(maker), _firstSize(size) {}

protected:
    void construct() override { fill(_firstSize); }
    Ref<AParticle> create() override { return _maker(); }
    void onRelease(AParticle& particle) override { particle._clean(); }

private:
    Maker _maker;
    int _firstSize;
};

/// A pool for each kind of particle, made when that kind is first asked for.
class PoolParticleManager {
public:
    template <class Kind>
    Kind& _getObject() {
        return static_cast<Kind&>(take(typeid(Kind), [] { return Ref<AParticle>(make<Kind>()); }));
    }
    /// Throws a StateError for a kind that has no pool here.
    void _setObjectToPool(AParticle& particle);
    /// Disposes every particle, also those in use.
    void dispose();

private:
    AParticle& take(std::type_index kind, PoolFactory::Maker maker);

    std::map<std::type_index, Ref<PoolFactory>> _factories;
};

}  // namespace trx
