#include "platform/runtime/FrameLoop.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"

namespace trx {

FrameLoop& FrameLoop::getInstance() {
    return singleton<FrameLoop>();
}

void FrameLoop::runFrame(double seconds, bool shown) {
    ++_frameCount;
    _shown = shown;
    for (std::size_t index = 0; index < _phases.size(); ++index) runPhase(static_cast<Phase>(index), seconds);
    _shown = true;
    freeUnreferencedObjects();
}

void FrameLoop::runPhase(Phase phase, double seconds) {
    guarded([&] { on(phase).dispatch(seconds); });
}

}  // namespace trx
