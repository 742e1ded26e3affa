/*
 * Recycles object definitions: get() hands a spare one to the caller, who owns it until release()
 * brings it back.
 */
#include "game/objects/terrain/generation/SectionObjectDefinitionPool.hpp"

#include "platform/core/Singleton.hpp"

#include <algorithm>

namespace trx {

SectionObjectDefinitionPool& SectionObjectDefinitionPool::init(int initialSize, int increment) {
    auto& pool = singleton<SectionObjectDefinitionPool>();
    if (pool._increment == 0) {
        // At least 1, because 0 marks a pool not yet sized and because get() relies on grow()
        // adding a spare.
        pool._increment = std::max(increment, 1);
        pool.grow(initialSize);
    }
    return pool;
}

void SectionObjectDefinitionPool::destroy() {
    if (auto* pool = existingSingleton<SectionObjectDefinitionPool>()) *pool = {};
}

std::unique_ptr<SectionObjectDefinition> SectionObjectDefinitionPool::get(const SectionObjectDefinition& params) {
    if (_spare.empty()) grow(_increment);
    // A spare may still carry its last user's values, so all of them are overwritten below.
    auto definition = std::move(_spare.back());
    _spare.pop_back();
    *definition = params;
    return definition;
}

void SectionObjectDefinitionPool::release(std::unique_ptr<SectionObjectDefinition> definition) {
    // Without a pool, the definition is simply freed on return.
    if (auto* pool = existingSingleton<SectionObjectDefinitionPool>()) pool->_spare.push_back(std::move(definition));
}

void SectionObjectDefinitionPool::grow(int count) {
    for (int i = 0; i < count; ++i) _spare.push_back(std::make_unique<SectionObjectDefinition>());
}

}  // namespace trx
