#include "platform/runtime/FrameLoop.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"

namespace trx {

FrameLoop& FrameLoop::getInstance() {
    return singleton<FrameLoop>();
}

void FrameLoop::runFrame(double seconds, bool draw) {
    ++_frameCount;
    for (std::size_t index = 0; index < _phases.size(); ++index) {
        if (const auto phase = static_cast<Phase>(index); draw || phase != Phase::Draw) runPhase(phase, seconds);
    }
    freeUnreferencedObjects();
}

void FrameLoop::runPhase(Phase phase, double seconds) {
    guarded([&] { on(phase).dispatch(seconds); });
}

}  // namespace trx
