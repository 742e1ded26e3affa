#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Signal.hpp"

#include <string_view>

namespace trx {

/// Key codes. Letters and digits are their upper-case ASCII codes: `Key{'W'}`.
enum class Key : int {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
    Backquote = 192,
    DeviceMenu = 0x1000012,
    DeviceBack = 0x1000016,
    DeviceSearch = 0x100001F,
};

struct KeyEvent {
    Key key{};
    bool down = true;
    bool repeat = false;
    /// Set by a listener of Input::keyCapture to keep the key from everyone else.
    bool consumed = false;
};

enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

/// A finger, or the mouse, which is a touch that can hover.
struct RawTouch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// As a fraction of the window's drawable area: (0, 0) is its top left corner, (1, 1) its bottom right.
    Point position;
    /// An Ended that is no release: the window lost the touch.
    bool cancelled = false;
};

/// What the player does, as announced in the frame's input phase, whether it comes from the window or a script.
class Input {
public:
    static Input& getInstance();

    /// Hears a key before `key` does; a focused text field listens here.
    Signal<KeyEvent&> keyCapture;
    Signal<const KeyEvent&> key;
    /// Typed characters, in UTF-8.
    Signal<std::string_view> text;
    Signal<const RawTouch&> touch;
};

}  // namespace trx
