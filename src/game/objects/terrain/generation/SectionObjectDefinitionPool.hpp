#pragma once

#include "game/objects/terrain/generation/SectionObjectDefinition.hpp"

#include <memory>
#include <vector>

namespace trx {

/// The definitions that no recipe holds at the moment. Shared by all terrains.
class SectionObjectDefinitionPool {
public:
    /// Only the first call sizes the pool.
    static SectionObjectDefinitionPool& init(int initialSize = 20, int increment = 10);
    static SectionObjectDefinitionPool& getSectionObjectDefinitionPool() { return init(); }
    /// Frees the spare definitions; the next init() starts afresh.
    static void destroy();

    std::unique_ptr<SectionObjectDefinition> get(const SectionObjectDefinition& params);
    static void release(std::unique_ptr<SectionObjectDefinition> definition);

private:
    void grow(int count);

    std::vector<std::unique_ptr<SectionObjectDefinition>> _spare;
    int _increment = 0;  // 0 until init()
};

}  // namespace trx
