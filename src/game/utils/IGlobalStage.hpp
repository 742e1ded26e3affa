#pragma once

#include "game/utils/IDisposable.hpp"
#include "platform/core/Callback.hpp"

namespace trx {

class DisplayObject;
class Owner;
class Stage;
template <class... Args>
class Signal;

/// The application's events, whatever object they are meant for, and a few facts about the stage, in one place.
/// Once it is disposed it calls nobody, and every query gives 0 or null.
class IGlobalStage : public IDisposable {
public:
    enum class EventType { EnterFrame, MouseDown, MouseMove, MouseUp, KeyDown, KeyUp, Activate, Deactivate };

    /// Callbacks are called in the order of addition, and twice if added twice.
    virtual void _addEventListener(EventType type, Callback<> callback) = 0;
    /// Removes the first of that owner's callbacks for the type.
    virtual void _removeEventListener(EventType type, const Owner& owner) = 0;
    /// Once a frame.
    virtual Signal<>& _onEnterFrame() = 0;

    virtual Stage* _getStage() const = 0;
    /// Without its fraction.
    virtual unsigned _frameRate() const = 0;
    virtual void _setFrameRate(unsigned rate) = 0;
    virtual int _width() const = 0;
    virtual int _height() const = 0;
    virtual int _mouseX() const = 0;
    virtual int _mouseY() const = 0;
    virtual DisplayObject* _stageFocus() const = 0;
    /// Null gives the focus to the stage itself.
    virtual void _setStageFocus(DisplayObject* object) = 0;

protected:
    ~IGlobalStage() = default;
};

}  // namespace trx
