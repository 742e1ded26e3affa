/*
 * Answers for the height of a section's ground and manages the objects placed on it. The
 * definitions are borrowed from the shared pool and go back there when removed or when the recipe
 * is disposed.
 */
#include "game/objects/terrain/generation/SectionDescriptor.hpp"

#include "game/objects/terrain/generation/SectionObjectDefinitionPool.hpp"
#include "game/utils/SlopeFunctionUtil.hpp"

#include <algorithm>

namespace trx {

double SectionDescriptor::getYPos(double x) const {
    // From startX 100 to endX 300, x 200 gives t 0.5. An x left of the section counts as its
    // start; the two ends must differ.
    const double t = std::max((x - startX) / (endX - startX), 0.0);
    return startY + SlopeFunctionUtil::slope(t) * (endY - startY);
}

SectionObjectDefinition& SectionDescriptor::addPooledObjectDefinition(const SectionObjectDefinition& params) {
    return *additionalObjects.emplace_back(SectionObjectDefinitionPool::getSectionObjectDefinitionPool().get(params));
}

bool SectionDescriptor::removePooledObjectDefinition(const SectionObjectDefinition* definition) {
    const auto found =
        std::ranges::find_if(additionalObjects, [&](const auto& held) { return held.get() == definition; });
    if (found == additionalObjects.end()) return false;
    // The pool takes ownership first; erase() then drops the emptied slot and keeps the others in
    // order.
    SectionObjectDefinitionPool::release(std::move(*found));
    additionalObjects.erase(found);
    return true;
}

void SectionDescriptor::removeAllPooledObjectDefinitions() {
    for (auto& definition : additionalObjects) SectionObjectDefinitionPool::release(std::move(definition));
    additionalObjects.clear();
}

void SectionDescriptor::onDispose() {
    removeAllPooledObjectDefinitions();
    grassGeneratorSettings.reset();
    Object::onDispose();
}

}  // namespace trx
