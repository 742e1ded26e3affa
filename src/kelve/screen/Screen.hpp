#pragma once

#include "kelve/events/GameEventOwner.hpp"
#include "platform/display/Sprite.hpp"

#include <functional>

namespace trx {

class RenderTexture;

/// One full page of the interface. The ScreenManager activates, shows and hides it.
class Screen : public Sprite, public GameEventOwner {
public:
    /// What `backgroundColor` starts as in the screens made from now on.
    static Color defaultBackgroundColor();
    static void setDefaultBackgroundColor(Color color);

    Screen();

    /// A screen that needs time to get ready returns a signal, which it dispatches on a later frame; else null.
    virtual Signal<>* activateScreen(const Value& params = {});
    virtual void deactivateScreen();
    /// Makes the screen touchable, and gives the active objects back their `enabled` values.
    virtual void activateListeners();
    virtual void deactivateListeners();

    /// Also gives the stage the background colour.
    virtual void showScreen();
    virtual void hideScreen();

    /// Draws the screen, on its background colour, for a transition.
    virtual void renderToTexture(RenderTexture& renderTexture);
    /// Just before the screen is drawn for the transition that leads to it.
    virtual void onTransitionRender();
    virtual void onTransitionStart();
    /// The screen is in place and shown, after any transition.
    virtual void onScreenReady() {}

    virtual bool onKeyPressed(const KeyEvent&) { return true; }

    /// The id under which the manager knows it.
    std::string screenID;
    Color backgroundColor;

protected:
    /// Runs initialize(), so a subclass's own construct() comes after that.
    void construct() override;
    /// Starts catching game events.
    virtual void initialize();
    void onDispose() override;
    bool canOpenWindows() const override { return stage() != nullptr; }

    /// Has the object disabled while the screen is inactive. False for one that cannot be disabled.
    template <class Pointer>
    bool registerActiveObject(const Pointer& pointer) {
        if constexpr (requires { pointer->setEnabled(pointer->enabled()); }) {
            auto* object = &*pointer;
            const auto exchange = [object](bool enabled) {
                const bool was = object->enabled();
                object->setEnabled(enabled);
                return was;
            };
            activeObjects.push_back({object->lifetime(), exchange});
            activeObjectsEnableStates.push_back(object->enabled());
            return true;
        } else {
            return false;
        }
    }

    struct ActiveObject {
        Lifetime lifetime;
        /// Sets `enabled` and gives the value that it had.
        std::function<bool(bool)> exchangeEnabled;
    };

    /// In the order of registration.
    std::vector<ActiveObject> activeObjects;
    /// Each one's `enabled` while the screen is inactive, by the same index.
    std::vector<bool> activeObjectsEnableStates;
};

}  // namespace trx
