#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

#include <array>

namespace trx {

class DisplayObject;
class Stage;
struct RawTouch;

/// The application's events, whatever object they are meant for, and a few facts about the stage, in one place.
/// Once it is disposed it calls nobody, and every query gives 0 or null.
class GlobalStage : public Object {
public:
    enum class EventType { EnterFrame, MouseDown, MouseMove, MouseUp, KeyDown, KeyUp, Activate, Deactivate };

    /// Throws an ArgumentError for no stage.
    explicit GlobalStage(Stage* stage);

    /// Callbacks are called in the order of addition, and twice if added twice.
    void _addEventListener(EventType type, Callback<> callback);
    /// Removes the first of that owner's callbacks for the type.
    void _removeEventListener(EventType type, const Owner& owner);

    Stage* _getStage() const { return _stage; }
    /// Without its fraction.
    unsigned _frameRate() const;
    void _setFrameRate(unsigned rate);
    int _width() const;
    int _height() const;
    int _mouseX() const;
    int _mouseY() const;
    DisplayObject* _stageFocus() const { return _focus; }
    /// Null gives the focus to the stage itself.
    void _setStageFocus(DisplayObject* object);

    void _dispose() { dispose(); }

    Signal<> _onEnterFrame;

protected:
    void construct() override;
    void onDispose() override;

private:
    std::vector<Callback<>>& callbacksOf(EventType type) { return _callbacks[static_cast<std::size_t>(type)]; }
    void announce(EventType type);
    void onTouch(const RawTouch& touch);

    Weak<Stage> _stage;
    Weak<DisplayObject> _focus;
    Point _mouse;
    std::array<std::vector<Callback<>>, static_cast<std::size_t>(EventType::Deactivate) + 1> _callbacks;
};

/// Holds the one GlobalStage of the run.
struct StaticManagers {
    static void _init(Stage* stage);
    /// Null before _init().
    static GlobalStage* _globalStage();
};

}  // namespace trx
