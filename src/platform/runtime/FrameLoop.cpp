#include "platform/runtime/FrameLoop.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"

namespace trx {

FrameLoop& FrameLoop::getInstance() {
    return singleton<FrameLoop>();
}

void FrameLoop::runFrame(double seconds) {
    ++_frameCount;
    for (const auto& phase : _phases) guarded([&] { phase.dispatch(seconds); });
    freeUnreferencedObjects();
}

}  // namespace trx
