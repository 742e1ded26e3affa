#pragma once

#include "platform/runtime/DataFolder.hpp"
#include "platform/runtime/LaunchOptions.hpp"
#include "platform/runtime/Window.hpp"

#include <memory>

namespace trx {

/// One run of the application: its settings, data folder and window, and the loop that drives the frames.
/// Its end is that of all singletons, which go before the graphics context does.
class Runtime {
public:
    /// Throws a StateError when none is running.
    static Runtime& getInstance();
    /// Null when none is running, as in most unit tests.
    static Runtime* current();

    /// Throws an IOError, fit to be shown as it is, if the settings, a folder or the display cannot be used.
    explicit Runtime(LaunchOptions options);
    ~Runtime();

    const LaunchOptions& options() const { return _options; }
    const std::string& dataFolder() const { return _dataFolder->path(); }
    Window& window() { return *_window; }

    /// Runs frames at the FrameLoop's rate until an exit is requested, then gives what finish() gives.
    int run();
    /// Runs one frame at once, unless deactivated. The virtual clock first moves on by one frame's time.
    void step(bool draw = true);
    /// Draws the present state again, with no time passing and no swap.
    void redraw();

    /// Deactivation also ends the held keys and touches, and stops the clock.
    void setActive(bool active);
    /// Announces the exit, once, so that everything is saved. Gives the exit code.
    int finish();

private:
    void start();

    LaunchOptions _options;
    std::unique_ptr<DataFolder> _dataFolder;
    std::unique_ptr<Window> _window;
    double _lastFrameAt = 0;  // ms on the Clock
    bool _finished = false;
};

}  // namespace trx
