#include "platform/runtime/Runtime.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Device.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/runtime/InputQueue.hpp"
#include "platform/runtime/Lifecycle.hpp"
#include "platform/runtime/Settings.hpp"
#include "platform/runtime/Timers.hpp"
#include "platform/runtime/WindowEvents.hpp"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace trx {

namespace {

/// A longer stall (loading, a debugger) is not handed on: it would make every animation jump.
constexpr double longestFrameSeconds = 0.25;

struct RunningRuntime {
    Runtime* runtime = nullptr;
};

/// Small blocks, some freed on worker threads, share one heap that keeps what is freed for reuse. Pictures of several
/// megabytes go straight to the system and back, instead of leaving holes that the heap keeps for good; as large
/// pictures stay in memory while they fit (OnDemandTexture), the fresh pages cost a screen change almost nothing.
void keepOneHeap() {
    constexpr int megabyte = 1024 * 1024;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 2 * megabyte);
    mallopt(M_TRIM_THRESHOLD, 64 * megabyte);
}

double framePeriodSeconds() {
    return 1 / std::max(FrameLoop::getInstance().frameRate(), 1.0);
}

}  // namespace

Runtime* Runtime::current() {
    const auto* running = existingSingleton<RunningRuntime>();
    return running ? running->runtime : nullptr;
}

Runtime& Runtime::getInstance() {
    if (!current()) throw StateError("[Runtime] is not running");
    return *current();
}

Runtime::Runtime(LaunchOptions options) : _options(std::move(options)) {
    if (current()) throw StateError("[Runtime] is already running");
    try {
        start();
    } catch (...) {
        endSingletons();
        throw;
    }
}

Runtime::~Runtime() {
    finish();
    endSingletons();
}

void Runtime::start() {
    keepOneHeap();

    // Singletons end newest first, so those that everything relies on are made before all others.
    singleton<RunningRuntime>().runtime = this;
    Lifecycle::getInstance();
    Clock::getInstance();
    Timers::getInstance();
    Input::getInstance();
    InputQueue::getInstance();

    Settings& settings = Settings::getInstance();
    if (!_options.settingsFile.empty()) settings = Settings::load(_options.settingsFile);
    if (_options.services == ServiceMode::Demo && settings.analyticsId.empty()) settings.analyticsId = "demo";

    const AppFolder& assets = AppFolder::getInstance();
    if (!assets.exists("")) throw IOError("the asset folder " + assets.root() + " is missing");
    _dataFolder = std::make_unique<DataFolder>(_options.dataDir);
    _window = std::make_unique<Window>(_options);

    if (!_options.headless) {
        Device::getInstance().connect();
        Clock::getInstance().start();
    }
}

int Runtime::run() {
    using Steady = std::chrono::steady_clock;
    const Lifecycle& lifecycle = Lifecycle::getInstance();

    for (auto frameDue = Steady::now(); !lifecycle.exitRequested();) {
        step();
        if (lifecycle.active()) {
            frameDue += std::chrono::round<Steady::duration>(std::chrono::duration<double>(framePeriodSeconds()));
            frameDue = std::max(frameDue, Steady::now());  // lost time is not caught up
            std::this_thread::sleep_until(frameDue);
        } else {
            waitForWindowEvents();
            frameDue = Steady::now();
        }
    }
    return finish();
}

void Runtime::step(bool draw) {
    if (!_options.headless) pumpWindowEvents(*this);
    if (!Lifecycle::getInstance().active()) return;

    Clock& clock = Clock::getInstance();
    double seconds = framePeriodSeconds();
    if (clock.isVirtual()) {
        clock.advance(seconds * 1000);
    } else {
        const double now = clock.now();
        seconds = std::min((now - std::exchange(_lastFrameAt, now)) / 1000, longestFrameSeconds);
    }
    FrameLoop& loop = FrameLoop::getInstance();
    loop.runFrame(seconds, draw);
    if (draw && !loop.pictureKept()) _window->swap();
    if (_window->endFrame()) loop.giveBackFreedMemory();  // what compiling took
}

void Runtime::redraw() {
    FrameLoop::getInstance().runPhase(FrameLoop::Phase::Draw, 0);
}

void Runtime::setActive(bool active) {
    if (!active) InputQueue::getInstance().releaseAll();
    if (Clock& clock = Clock::getInstance(); !clock.isVirtual()) active ? clock.start() : clock.stop();
    Lifecycle::getInstance().setActive(active);
    if (active) FrameLoop::getInstance().requestPicture();
}

int Runtime::finish() {
    if (!std::exchange(_finished, true)) Lifecycle::getInstance().announceExit();
    return Lifecycle::getInstance().exitCode();
}

}  // namespace trx
