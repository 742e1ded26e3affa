/*
 * Runs the game frame by frame and turns input into queued events and uncaught errors into
 * exceptions. Each launch goes through open, which makes the runtime and opens the stores; the
 * game itself starts later, at the first call of game(). Errors gather in _errors through the
 * watch, and failOnErrors throws the first of them after a frame or a direct call into the
 * runtime. quit ends a launch, and restart opens the next one with the same options.
 */
#include "harness/Harness.hpp"

#include "game/startGame.hpp"
#include "harness/support/Rasterizer.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/InputQueue.hpp"
#include "platform/storage/Stores.hpp"

#include <fmt/core.h>

namespace trx {

namespace {
/// How long a tap or a key press is held.
constexpr int heldFrames = 2;
}  // namespace

Harness::Harness(HarnessOptions options) : _options(std::move(options)) {
    _options.launch.headless = true;
    if (!_options.measuring) rasterizeOnTheDrawingThread();
    // The path is kept in the options, so a restart opens the same temporary folder again.
    if (_options.launch.dataDir.empty()) _options.launch.dataDir = _temporaryData.emplace().path();
    open();
}

Harness::~Harness() = default;

void Harness::open() {
    ErrorEdge::getInstance().uncaught.add(&_errorWatch,
                                          [this](const UncaughtError& error) { _errors.push_back(error); });
    // Each launch gets its own seed, yet the whole sequence can be repeated: seed 1 gives 1, then
    // 2 after a restart.
    seedRandom(_options.seed + _launches++);
    _runtime.emplace(_options.launch);
    Stores::getInstance().open(_runtime->dataFolder());
}

Runtime& Harness::game() {
    if (!_runtime) throw StateError("[Harness] the game has quit");
    // The exchange raises the flag and tests its old value at once, so startGame is called once
    // per launch.
    if (!std::exchange(_started, true)) startGame();
    return *_runtime;
}

void Harness::store(const std::string& name, std::string_view key, const Value& value) {
    if (_started || !_runtime) throw StateError("[Harness] stores can be prepared only before the first frame");
    Stores::getInstance().data(name).set(key, value);
    Stores::getInstance().flush(name);
}

void Harness::wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        game().step(_options.drawEveryFrame);
        failOnErrors();
    }
}

void Harness::waitUntil(std::string_view what, const std::function<bool()>& condition, int patience) {
    // Starts the game before the condition is first tested, as that may happen with no frame run.
    game();
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= patience) throw HarnessFailure(fmt::format("waited {} frames in vain for {}", patience, what));
        wait();
    }
}

void Harness::touch(int finger, TouchPhase phase, Point position) {
    const PixelSize window = game().window().drawableSize();
    const Stage& stage = Stage::getInstance();
    const Rectangle& view = stage.viewport();
    // From stage points to window pixels to a fraction of the window. With a stage 400 wide in a
    // viewport 800 wide at 100, x = 200 becomes pixel 500, which is 0.5 of a window of 1000.
    const Point fraction{(view.x + position.x * view.width / stage.stageWidth()) / window.width,
                         (view.y + position.y * view.height / stage.stageHeight()) / window.height};
    InputQueue::getInstance().post(RawTouch{finger, phase, fraction});
}

void Harness::keyDown(Key key) {
    InputQueue::getInstance().post(KeyEvent{.key = key, .down = true});
}

void Harness::keyUp(Key key) {
    InputQueue::getInstance().post(KeyEvent{.key = key, .down = false});
}

void Harness::tap(Point position) {
    touchDown(position);
    wait(heldFrames);
    touchUp(position);
    wait();
}

void Harness::drag(Point from, Point to, int frames) {
    touchDown(from);
    wait();
    for (int frame = 1; frame <= frames; ++frame) {
        // Multiplying before dividing makes the last move land on `to`, where the finger is then
        // lifted.
        touchMove(from + (to - from) * frame / frames);
        wait();
    }
    touchUp(to);
    wait();
}

void Harness::pressKey(Key key) {
    keyDown(key);
    wait(heldFrames);
    keyUp(key);
    wait();
}

void Harness::type(std::string_view text) {
    InputQueue::getInstance().post(std::string(text));
    wait();
}

void Harness::loseFocus() {
    game().setActive(false);
    failOnErrors();
}

void Harness::regainFocus() {
    game().setActive(true);
    failOnErrors();
}

Snapshot Harness::screenshot() {
    game().redraw();
    failOnErrors();
    return game().window().capture();
}

int Harness::quit() {
    if (!_runtime) throw StateError("[Harness] the game has quit");
    const int exitCode = _runtime->finish();
    // The state is reset before errors are checked, so after a failure here the harness already
    // counts as quit and can be opened again.
    _runtime.reset();
    _started = false;
    failOnErrors();
    return exitCode;
}

void Harness::restart() {
    if (running() && quit() != 0) throw HarnessFailure("the game did not exit cleanly");
    open();
}

std::vector<UncaughtError> Harness::collectErrors(const std::function<void()>& action) {
    // Earlier errors are thrown first, so that they are not taken for the action's own.
    failOnErrors();
    _errorsAllowed = true;
    try {
        action();
    } catch (...) {
        // Without this, a throwing action would leave errors allowed for good.
        _errorsAllowed = false;
        throw;
    }
    _errorsAllowed = false;
    return std::exchange(_errors, {});
}

void Harness::failOnErrors() {
    if (_errorsAllowed || _errors.empty()) return;
    // Emptying the list reports a failure once; only its first error is named.
    const UncaughtError first = std::exchange(_errors, {}).front();
    throw HarnessFailure(fmt::format("uncaught {}: {}", first.name, first.message));
}

}  // namespace trx
