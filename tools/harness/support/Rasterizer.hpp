#pragma once

namespace trx {

/// Has the software renderer (Mesa's llvmpipe) rasterize on the thread that draws, in every graphics context made
/// from now on, unless the environment already sets LP_NUM_THREADS. Call it before any other thread runs.
///
/// With threads of its own, that renderer takes a scene back, and frees its fence, once it reads the fence as
/// signalled, without its lock; the last thread to signal may still be unlocking the fence's mutex then, and that
/// write lands in freed memory. In random play off screen, where passes into textures follow each other within
/// microseconds, it damaged the heap once in some thousand runs. Off screen little is rasterized, so one thread costs
/// little there; what measures speed and memory keeps the threads (HarnessOptions::measuring), as the real window does.
void rasterizeOnTheDrawingThread();

}  // namespace trx
