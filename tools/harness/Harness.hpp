#pragma once

#include "harness/support/TemporaryFolder.hpp"
#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Value.hpp"
#include "platform/runtime/Input.hpp"
#include "platform/runtime/Runtime.hpp"

#include <functional>
#include <optional>

namespace trx {

class Button;
class ExternalWindow;
class Level;
class Screen;

/// The game did something that a run must not pass over: an uncaught error, or not reaching a state in time.
class HarnessFailure : public Error {
public:
    using Error::Error;
    const char* name() const override { return "HarnessFailure"; }
};

struct HarnessOptions {
    /// Always run headless. With no data folder a temporary one is used, never the player's.
    LaunchOptions launch;
    std::uint64_t seed = 1;
    /// Off, frames are batched but reach the GPU only for pictures, which is many times quicker.
    bool drawEveryFrame = false;
    /// On, the software renderer keeps its threads, as in the real window, so that speed and memory are a player's.
    /// Off, it rasterizes on the thread that draws (rasterizeOnTheDrawingThread).
    bool measuring = false;
};

/// The real game, off screen, on the virtual clock and with seeded randomness. The game starts with the first frame,
/// so stores can be prepared before. Positions are in stage points. An error that reaches the ErrorEdge is thrown as a
/// HarnessFailure after its frame.
class Harness {
public:
    static constexpr int defaultPatience = 1800;  // frames

    explicit Harness(HarnessOptions options = {});
    ~Harness();

    /// Writes and flushes a saved value. Throws a StateError once the game has started.
    void store(const std::string& name, std::string_view key, const Value& value);
    bool started() const { return _started; }

    void wait(int frames = 1);
    /// Runs frames until the condition holds; fails, naming `what`, if it does not in time.
    void waitUntil(std::string_view what, const std::function<bool()>& condition, int patience = defaultPatience);
    void setDrawEveryFrame(bool draw) { _options.drawEveryFrame = draw; }

    // Single events, which arrive in the next frame. Fingers with different ids can be down together.

    void touchDown(Point position, int finger = 0) { touch(finger, TouchPhase::Began, position); }
    void touchMove(Point position, int finger = 0) { touch(finger, TouchPhase::Moved, position); }
    void touchUp(Point position, int finger = 0) { touch(finger, TouchPhase::Ended, position); }
    void hover(Point position) { touch(0, TouchPhase::Hover, position); }
    void keyDown(Key key);
    void keyUp(Key key);

    // Gestures, which run the frames that they take.

    void tap(Point position);
    /// Lets go while still moving, as a flick does.
    void drag(Point from, Point to, int frames = 12);
    void pressKey(Key key);
    void type(std::string_view text);

    // Screens, windows and buttons. A window goes by the name of its class.

    /// Waits for the title screen.
    void boot();
    /// Selects a track, locked or not, and goes straight to a run on it, booting first if need be.
    Level& startRun(std::string_view trackID = "lvl_06");
    /// The run that is in place, or null.
    Level* run() const;
    /// Waits until that screen is in place, after any transition.
    void untilScreen(std::string_view id);
    /// Waits until that window is on top and at rest; the empty name waits until none is open.
    void untilWindow(std::string_view name);
    /// The active screen and the topmost window; null, and the empty name, for none.
    Screen* screen() const;
    std::string screenName() const;
    ExternalWindow* window() const;
    std::string windowName() const;

    /// The topmost button that a finger can reach and whose id, game event or name is `id`; else null.
    Button* findButton(std::string_view id) const;
    /// A place to tap for each control that a finger can reach now.
    std::vector<Point> reachableControls() const;
    /// Waits a few seconds at most for such a button, and taps it.
    void press(std::string_view id);
    /// Raises a bubbling game event at the topmost window, else the scene, else the screen; then runs one frame.
    void event(std::string_view id, const Value& params = Value::map());

    /// While the focus is lost, waiting runs no frames.
    void loseFocus();
    void regainFocus();

    /// Draws the present state, with no time passing.
    Snapshot screenshot();

    /// A normal exit; gives the exit code. Every object and singleton of the game is gone afterwards, so hold no Ref.
    int quit();
    /// Quits, and is ready to start again on the same data folder.
    void restart();
    bool running() const { return _runtime.has_value(); }
    const std::string& dataFolder() const { return _options.launch.dataDir; }

    /// Runs `action` with uncaught errors allowed, and gives those that occurred.
    std::vector<UncaughtError> collectErrors(const std::function<void()>& action);

private:
    void open();
    /// Starts the game if that has not happened yet.
    Runtime& game();
    void touch(int finger, TouchPhase phase, Point position);
    void failOnErrors();

    HarnessOptions _options;
    std::optional<TemporaryFolder> _temporaryData;
    Owner _errorWatch;
    std::vector<UncaughtError> _errors;
    bool _errorsAllowed = false;
    bool _started = false;
    int _launches = 0;
    std::optional<Runtime> _runtime;
};

}  // namespace trx
