#pragma once

#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

#include <memory>
#include <vector>

namespace trx {

class Animator;
class InputActions;
class Scene;
class SoundManager;
class Stage;

/// Base of the application's engine: it holds the current scene, shows it beneath everything else on the stage, and
/// updates it every frame while playing. Made by make<T>(), it is kept until it is disposed or the singletons end.
class SceneEngine : public Object {
public:
    /// Throws a StateError while there is none.
    static SceneEngine& getInstance();
    /// Null while there is none.
    static SceneEngine* existingInstance();

    /// `assetSizes` are the scales that the pictures come in.
    explicit SceneEngine(std::vector<double> assetSizes = {1});
    ~SceneEngine() override;

    /// The current scene, or null.
    Scene* state() const { return _state; }
    /// At the start of the next frame, playing or not, the scene is initialised (unless it was the future state and is
    /// already) and becomes current, and the one that it replaces is disposed. A later call before then wins.
    void setState(Ref<Scene> state);

    Scene* futureState() const { return _futureState; }
    /// At the start of the next frame the scene goes on the stage, behind the current one, and is initialised. There it
    /// waits, without updates, for setState(). A future state that it replaces is disposed.
    void setFutureState(Ref<Scene> state);

    /// True at first.
    bool playing() const { return _playing; }
    void setPlaying(bool playing);
    /// Sent when the flag changes, after handlePlayingChange().
    Signal<bool> onPlayingChange;

    /// The smallest of the asset sizes that is not below the stage's pixels per point, else the largest. Fixed on first
    /// use.
    double scaleFactor() const;
    void setAssetSizes(std::vector<double> assetSizes);

    Stage& stage() const;
    InputActions& input() const;
    SoundManager& sound() const;
    /// A clock for tweens that belong to play. It advances with the scene, unless `animationClockPaused` is set.
    Animator& animationClock() const { return *_animationClock; }
    bool animationClockPaused = false;

protected:
    void construct() override;
    void onDispose() override;

    /// The frame hook, in the frame loop's update phase: the hand-over, then the scene's update.
    virtual void handleEnterFrame(double timeDelta);
    virtual void handlePlayingChange(bool playing);

private:
    void switchToNextState();
    void initializeOnStage(Scene& state);

    std::vector<double> _assetSizes;
    mutable double _scaleFactor = 0;
    Ref<Scene> _state;
    Ref<Scene> _nextState;
    Ref<Scene> _futureState;
    bool _playing = true;
    std::unique_ptr<Animator> _animationClock;
};

}  // namespace trx
