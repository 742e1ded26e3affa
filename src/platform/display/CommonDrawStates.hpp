#pragma once

#include "platform/display/QuadBatch.hpp"
#include "platform/runtime/LaunchOptions.hpp"

#include <vector>

namespace trx {

/// The draw states of the game's screens from the title through the pickers and the garage to a run, its pause and its
/// game over, in the order in which a first game meets them, for a stage of that many pixels: pictures of the stage's
/// size, and those in proportion to it, have its sides. The software driver builds the code of each the first time
/// that it is drawn, at least 25 ms, a dozen of them in the frame that starts the first screen change; the splash
/// has the driver build them while it shows (Renderer::prepareCommonDrawStates). A play test keeps the list in step.
std::vector<DrawState> commonDrawStates(QuadBatch& batch, PixelSize stagePixels);

}  // namespace trx
