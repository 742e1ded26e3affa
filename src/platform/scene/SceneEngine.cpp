/*
 * Keeps one engine at a time and hands scenes over at the start of a frame. setState() and
 * setFutureState() only store a scene; handleEnterFrame() later makes the change, so a scene can
 * ask for its successor from within its own update. After the hand-over the same frame advances
 * the animation clock, then updates the current scene, or just refreshes its view while the engine
 * is not playing.
 */
#include "platform/scene/SceneEngine.hpp"

#include "platform/audio/SoundManager.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/Animator.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/scene/InputActions.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneView.hpp"

#include <algorithm>

namespace trx {
namespace {

struct EngineSlot {
    ~EngineSlot() {
        if (engine) engine->dispose();
    }

    Ref<SceneEngine> engine;
};

}  // namespace

SceneEngine& SceneEngine::getInstance() {
    SceneEngine* engine = existingInstance();
    if (!engine) throw StateError("[SceneEngine] there is no engine");
    return *engine;
}

SceneEngine* SceneEngine::existingInstance() {
    const EngineSlot* slot = existingSingleton<EngineSlot>();
    return slot ? slot->engine.get() : nullptr;
}

SceneEngine::SceneEngine(std::vector<double> assetSizes) : _animationClock(std::make_unique<Animator>()) {
    setAssetSizes(std::move(assetSizes));
}

SceneEngine::~SceneEngine() = default;

void SceneEngine::construct() {
    Object::construct();
    if (existingInstance()) throw StateError("[SceneEngine] there is an engine already");
    // Made before the slot, so that they outlast the engine and its scenes.
    stage();
    input();
    sound();
    singleton<EngineSlot>().engine = this;
    FrameLoop::getInstance().on(FrameLoop::Phase::Update).add(this, &SceneEngine::handleEnterFrame);
}

void SceneEngine::setState(Ref<Scene> state) {
    // A future state that is promoted leaves its slot first, or setting another future state later
    // would dispose it.
    if (state && state == _futureState) _futureState = nullptr;
    if (_nextState != state) _nextState.disposeAndReset();
    // Asking for the current scene, or for null, only cancels a pending change.
    if (state != _state) _nextState = std::move(state);
}

void SceneEngine::setFutureState(Ref<Scene> state) {
    if (_futureState != state) _futureState.disposeAndReset();
    _futureState = std::move(state);
}

void SceneEngine::setPlaying(bool playing) {
    if (playing == _playing) return;
    _playing = playing;
    handlePlayingChange(playing);
    onPlayingChange.dispatch(playing);
}

double SceneEngine::scaleFactor() const {
    if (_scaleFactor == 0) {
        // For sizes 1, 2 and 4, a stage with 3 pixels per point gets 4, and so does one with 5.
        // The search relies on setAssetSizes() having sorted the list and left it with at least
        // one entry.
        const auto fitting = std::ranges::lower_bound(_assetSizes, stage().pixelsPerPoint());
        _scaleFactor = fitting == _assetSizes.end() ? _assetSizes.back() : *fitting;
    }
    return _scaleFactor;
}

void SceneEngine::setAssetSizes(std::vector<double> assetSizes) {
    _assetSizes = assetSizes.empty() ? std::vector{1.0} : std::move(assetSizes);
    std::ranges::sort(_assetSizes);
    _scaleFactor = 0;
}

Stage& SceneEngine::stage() const {
    return Stage::getInstance();
}

InputActions& SceneEngine::input() const {
    return InputActions::getInstance();
}

SoundManager& SceneEngine::sound() const {
    return SoundManager::getInstance();
}

void SceneEngine::onDispose() {
    _futureState.disposeAndReset();
    _nextState.disposeAndReset();
    _state.disposeAndReset();
    // An engine that construct() turned down is not in the slot and must not empty it.
    if (existingInstance() == this) singleton<EngineSlot>().engine = nullptr;
    Object::onDispose();
}

void SceneEngine::handleEnterFrame(double timeDelta) {
    // The new current scene goes to the bottom of the stage first, so that a future one added next
    // lies behind it.
    if (_nextState) switchToNextState();
    if (_futureState) initializeOnStage(*_futureState);
    if (!animationClockPaused) _animationClock->advanceTime(timeDelta);

    if (!_state || _state->disposed()) return;
    if (_playing) {
        _state->update(timeDelta);
    } else if (SceneView* view = _state->view()) {
        view->refresh();  // a window may rearrange a scene that stands still
    }
}

void SceneEngine::handlePlayingChange(bool) {}

void SceneEngine::switchToNextState() {
    // Taken out first, so that a setState() call made during the change waits for the next frame.
    const Ref<Scene> next = std::move(_nextState);
    if (_state) _state->dispose();
    _state = next;
    initializeOnStage(*next);
}

void SceneEngine::initializeOnStage(Scene& state) {
    // A scene that has its view is initialised already; a waiting future state comes through here
    // every frame.
    if (state.disposed() || state.view()) return;
    stage().addChildAt(&state, 0);
    state.initialize();
}

}  // namespace trx
