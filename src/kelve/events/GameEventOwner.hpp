#pragma once

#include "kelve/events/GameEvent.hpp"
#include "kelve/utils/datastructure/Queue.hpp"
#include "platform/core/Value.hpp"

#include <optional>

namespace trx {

class DisplayObject;
class ExternalWindow;
class KelvEngine;
struct Event;
struct KeyEvent;

/// What screens, scenes, windows and the top layer share: a link in the game-event chain, one open modal window with a
/// queue for the others, and a link in the back-key and activation chains.
///
/// An owner catches the button releases and game events that bubble up from its display children and offers them to
/// doGameAction(). What that leaves climbs on: from a window to its opener, from a scene to its screen, from a screen
/// to the screen manager. Any handler may dispose the owner; its memory lasts to the end of the frame.
class GameEventOwner {
public:
    KelvEngine& engine() const;

    /// Offers the event to doGameAction(), and passes it up the chain if it bubbles and was not consumed.
    virtual void processGameEvent(std::string_view eventType, bool bubbles = true, const Value& params = {});
    /// Whether the event was consumed. Overrides handle their own ids and pass the others to their base. Here,
    /// CLOSE_WINDOW closes the open window, and so does a screen change, which is consumed if the window refuses.
    virtual bool doGameAction(std::string_view gameEvent, const Value& params = {});

    /// Puts the window on top of the stage, or queues it behind the open one. False if it is refused.
    virtual bool openExternalWindow(Ref<ExternalWindow> window);
    /// Disposes the open window at once and opens the next. False if the window refuses; true if there is none.
    virtual bool closeExternalWindow();
    /// The same without asking the window.
    void forceCloseExternalWindow();
    /// Closes that one window, whatever else has opened meanwhile: as closeExternalWindow() does if it is the open
    /// one, else by taking it out of the queue unopened. What is neither, such as a window closed already, is left
    /// alone. False if the open window refuses. A flow that opened a window closes it by this, never by closing
    /// whichever window happens to be open.
    bool dismissExternalWindow(ExternalWindow& window);
    ExternalWindow* openedExtWindow() const { return _openWindow; }

    /// Offers a key to the open window, then to onMobileKeyPressed(). False means that it was consumed.
    virtual bool onMobileKeyPropagate(const KeyEvent& event);
    virtual bool onMobileKeyPressed(const KeyEvent& event);
    /// The application goes to the background and comes back; the open window is told.
    virtual void onMobileDeactivate();
    virtual void onMobileActivate();

    GameEventSignal onGameEvent_Sig;

protected:
    /// `self` is the display object that this is a base of.
    explicit GameEventOwner(DisplayObject& self) : _self(self) {}
    ~GameEventOwner() = default;

    void setCatchingGameEvents(bool catching);
    bool catchingGameEvents() const { return _catching; }
    virtual void onBtnTriggered(Event& event);

    /// Before the window is put on the stage.
    virtual void onExternalWindowWillOpen() {}
    /// The window is off the stage, but not yet disposed, and still openedExtWindow().
    virtual void onExternalWindowWillClose() {}
    virtual void onExternalWindowClosed() {}
    virtual bool canOpenWindows() const { return true; }
    /// Whether a window's `stopSimulation` counts: the playing flag is then noted as the window opens, and put back
    /// when it has closed.
    virtual bool windowsStopSimulation() const { return false; }

    /// False stops the back-key chain.
    virtual bool onBackKeyPressed() { return true; }

    /// For onDispose(): leaves the chain and disposes all windows, with no veto asked and no hook run.
    void disposeOwnership();

private:
    void onGameEventCarrier(Event& event);
    void stopSimulationFor(const ExternalWindow& window);

    DisplayObject& _self;
    Owner _catchers;
    bool _catching = false;

    Ref<ExternalWindow> _openWindow;
    Queue<Ref<ExternalWindow>> _waitingWindows;
    Owner _windowLinks;
    bool _closingWindow = false;
    std::optional<bool> _playingBeforeWindow;
};

}  // namespace trx
