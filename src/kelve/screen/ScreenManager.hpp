#pragma once

#include "kelve/events/GameEvent.hpp"
#include "platform/core/Value.hpp"

#include <functional>
#include <map>

namespace trx {

class Screen;
class Sprite;
class TransitionManager;
class WindowHolder;
struct KeyEvent;

/// Keeps the screens by id and changes between them, with a transition where the pair has one.
class ScreenManager : public Object {
public:
    using Factory = std::function<Ref<Screen>()>;

    /// Adds the screen layer to `stage`, and the top window layer above it.
    explicit ScreenManager(Sprite& stage);

    /// A screen that is made at every entry and disposed on leaving. It wins over a persistent one of the same id.
    void registerOnFlyScreen(std::string name, Factory factory);
    template <class T>
    void registerOnFlyScreen(std::string name) {
        registerOnFlyScreen(std::move(name), [] { return make<T>(); });
    }
    void registerPersistentScreen(std::string name, Ref<Screen> screen);

    /// Ignored while a change is under way, for an unknown id, and for the active screen if that is persistent.
    /// SCREEN_PREVIOUS enters the screen that was left last, with the parameters of that change.
    void changeScreenTo(std::string_view screenName, const Value& params = {});
    /// Consumes CHANGE_SCREEN.
    bool doGameAction(std::string_view gameEvent, const Value& params = {});

    /// Whether a change waits for the engine's frame hook to call onEnterFrameUpdate(), which activates the new screen.
    bool updateCallEnabled() const { return _updateCallEnabled; }
    void onEnterFrameUpdate();

    /// False means that the key was consumed.
    bool onMobileKeyPressed(const KeyEvent& event);
    void onMobileDeactivate();
    void onMobileActivate();

    /// The screen that is in place; during a change, still the old one. Null before the first change has completed.
    Screen* activeScreen() const { return _active.screen; }
    const std::string& activeScreenName() const { return _active.name; }
    /// From the acceptance of a change until the new screen is in place.
    bool changing() const { return _entering.screen != nullptr; }

    TransitionManager& transitionManager() const { return *_transitionManager; }
    WindowHolder& topLayer() const { return *_topLayer; }

    GameEventSignal onGameEvent_Sig;

protected:
    void onDispose() override;

private:
    struct Visit {
        std::string name;
        Ref<Screen> screen;
        bool onFly = false;
    };

    void processGameEvent(std::string_view eventType, bool bubbles, const Value& params);
    void adopt(Screen& screen, const std::string& name);
    Visit visitTo(const std::string& name);
    bool beginTransition();
    void screenReadyToActivate();
    void playTransition();
    void screenTransitionComplete();
    void putAwayActiveScreen();
    void settle();

    std::map<std::string, Ref<Screen>, std::less<>> _persistentScreens;
    std::map<std::string, Factory, std::less<>> _onFlyScreens;

    Visit _active;
    Visit _entering;
    std::string _previousScreenName;
    /// Those of the latest accepted change.
    Value _changeParams;
    bool _transitioning = false;
    bool _updateCallEnabled = false;
    /// The first frame in which the transition may draw the screen that it enters and start, once that screen is ready:
    /// the one after, so that no frame both gets a screen ready (which may build a scene) and draws it. That frame
    /// gives the second picture its memory, and the next draws into it and starts.
    long _transitionPlaysIn = 0;

    Ref<TransitionManager> _transitionManager;
    Ref<Sprite> _screenLayer;
    Ref<WindowHolder> _topLayer;
};

}  // namespace trx
