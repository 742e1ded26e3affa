/*
 * Turns a failed step into a requested exit with one message on stderr.
 */
#include "kelve/utils/Essential.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/MissingContent.hpp"
#include "platform/runtime/Lifecycle.hpp"

#include <fmt/format.h>

#include <cstdlib>

namespace trx {

void giveUp(std::string_view what) {
    Lifecycle& lifecycle = Lifecycle::getInstance();
    // Set before the early return, so a failure during an exit already requested still changes the
    // exit code.
    lifecycle.setExitCode(EXIT_FAILURE);
    if (lifecycle.exitRequested()) return;  // a step within this one has spoken already
    lifecycle.requestExit();

    // Names the assets known to be missing, as the likely cause.
    const auto& missing = MissingContent::names();
    printProblem(missing.empty() ? fmt::format("cannot {}", what)
                                 : fmt::format("cannot {}: the assets lack {}", what, fmt::join(missing, ", ")));
}

}  // namespace trx
