#pragma once

namespace trx {

class Runtime;

/// Hands everything that the window system has reported to the InputQueue, the Lifecycle and the runtime.
void pumpWindowEvents(Runtime& runtime);

/// Sleeps until the window system has something to report, or a moment has passed.
void waitForWindowEvents();

}  // namespace trx
