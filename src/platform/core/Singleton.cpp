/*
 * Keeps a stack of functions that each end one singleton, and runs them last in, first out.
 */
#include "platform/core/Singleton.hpp"

#include "platform/core/Object.hpp"

#include <vector>

namespace trx {

namespace {
std::vector<void (*)()>& endings() {
    static std::vector<void (*)()> list;
    return list;
}
}  // namespace

void detail::registerSingleton(void (*end)()) {
    endings().push_back(end);
}

void endSingletons() {
    freeUnreferencedObjects();
    while (!endings().empty()) {
        const auto end = endings().back();
        // Taken off before it runs, so a singleton made during an ending lands on top and is ended
        // next.
        endings().pop_back();
        end();
        freeUnreferencedObjects();
    }
}

}  // namespace trx
