#pragma once

#include "platform/display/QuadBatch.hpp"
#include "platform/runtime/LaunchOptions.hpp"

#include <vector>

namespace trx {

/// The draw states of the game's screens from the title through the pickers and the garage to a run, its pause and its
/// game over, for a stage of that many pixels: pictures of the stage's size, and those in proportion to it, have its
/// sides. The software driver builds the code of each the first time that it is drawn, at least 25 ms, a dozen of
/// them in the frame that starts the first screen change; the splash and the load bar have the driver build them
/// while they show (Renderer::prepareCommonDrawStates), those that would hold up a screen change first. A play test
/// keeps the list in step.
std::vector<DrawState> commonDrawStates(QuadBatch& batch, PixelSize stagePixels);

}  // namespace trx
