#include "platform/runtime/FrameLoop.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"

#include <utility>

namespace trx {

FrameLoop& FrameLoop::getInstance() {
    return singleton<FrameLoop>();
}

void FrameLoop::runFrame(double seconds, bool shown) {
    ++_frameCount;
    _shown = shown;
    for (auto& phase : _phases) guarded([&] { phase.dispatch(seconds); });
    _shown = true;
    freeUnreferencedObjects();
}

void FrameLoop::runPhase(Phase phase, double seconds) {
    // A picture may be asked for in the middle of a frame that is itself not shown.
    const bool frameShown = std::exchange(_shown, true);
    guarded([&] { on(phase).dispatch(seconds); });
    _shown = frameShown;
}

}  // namespace trx
