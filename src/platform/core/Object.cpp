/*
 * Disposes objects at once but frees them later, from a linked list that markUnreferenced() fills.
 */
#include "platform/core/Object.hpp"

#include "platform/core/ErrorEdge.hpp"

namespace trx {

namespace {
Object* firstToFree = nullptr;  // threaded through the objects themselves, so letting go never allocates
}

void Object::dispose() {
    if (std::exchange(_disposed, true)) return;
    endLifetime();
    onDispose();
}

void Object::markUnreferenced() {
    if (std::exchange(_awaitsFreeing, true)) return;
    _nextToFree = std::exchange(firstToFree, this);
}

void freeUnreferencedObjects() {
    while (Object* object = firstToFree) {
        firstToFree = object->_nextToFree;
        // Disposal may take a new Ref to the object, so the count is checked again before
        // deleting. The flag stays set meanwhile, which keeps the object from being queued twice.
        if (object->_references == 0) guarded([object] { object->dispose(); });
        object->_awaitsFreeing = false;
        if (object->_references == 0) delete object;
    }
}

}  // namespace trx
