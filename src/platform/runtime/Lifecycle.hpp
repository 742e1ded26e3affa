#pragma once

#include "platform/core/Signal.hpp"

namespace trx {

/// Activation and exit of the application. Losing the focus or being minimised is deactivation: no frames run and the
/// Clock stands still. The game starts active.
class Lifecycle {
public:
    static Lifecycle& getInstance();

    bool active() const { return _active; }
    /// Announces a change; repeating the present state does nothing.
    void setActive(bool active);

    /// Ends the main loop after this frame.
    void requestExit() { _exitRequested = true; }
    bool exitRequested() const { return _exitRequested; }
    void announceExit();

    int exitCode() const { return _exitCode; }
    void setExitCode(int code) { _exitCode = code; }

    Signal<> activated;
    Signal<> deactivated;
    Signal<> exiting;
    /// Follows `deactivated` and `exiting`, when their listeners have had their say: no frame may ever come again.
    Signal<> lastChanceToSave;

private:
    bool _active = true;
    bool _exitRequested = false;
    int _exitCode = 0;
};

}  // namespace trx
