#include "platform/runtime/FrameLoop.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"

#include <malloc.h>

#include <utility>

namespace trx {

namespace {
/// A listener that throws is reported, and the other listeners of its phase still have their turn.
void dispatchGuarded(const Signal<double>& phase, double seconds) {
    phase.dispatchAround([](const auto& call) { guarded(call); }, seconds);
}
}  // namespace

FrameLoop& FrameLoop::getInstance() {
    return singleton<FrameLoop>();
}

void FrameLoop::runFrame(double seconds, bool shown) {
    ++_frameCount;
    _shown = shown;
    _pictureKept = false;
    for (const auto& phase : _phases) dispatchGuarded(phase, seconds);
    _shown = true;
    freeUnreferencedObjects();
    if (std::exchange(_givesBackMemory, false)) malloc_trim(0);
}

void FrameLoop::runPhase(Phase phase, double seconds) {
    // A picture may be asked for in the middle of a frame that is itself not shown.
    const bool frameShown = std::exchange(_shown, true);
    dispatchGuarded(on(phase), seconds);
    _shown = frameShown;
}

}  // namespace trx
