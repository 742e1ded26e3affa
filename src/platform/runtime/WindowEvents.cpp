/*
 * Translates SDL's events into the game's own input and life cycle. pumpWindowEvents drains SDL's
 * queue on behalf of the Runtime: keys, text, mouse and fingers are posted to the InputQueue, a
 * request to quit goes to the Lifecycle, and changes of the window pause, resume, resize or
 * repaint the game. Mouse and fingers both become RawTouch, told apart by id, with positions as
 * fractions of the window. waitForWindowEvents sleeps without taking anything from the queue.
 */
#include "platform/runtime/WindowEvents.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/runtime/InputQueue.hpp"
#include "platform/runtime/Lifecycle.hpp"
#include "platform/runtime/Runtime.hpp"

#include <SDL.h>

#include <algorithm>

namespace trx {

namespace {

// Fingers are numbered from the next id up, so none is taken for the mouse.
constexpr int mouseId = 0;

constexpr std::pair<SDL_Keycode, Key> namedKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_SPACE, Key::Space},
    {SDLK_END, Key::End},
    {SDLK_HOME, Key::Home},
    {SDLK_LEFT, Key::Left},
    {SDLK_UP, Key::Up},
    {SDLK_RIGHT, Key::Right},
    {SDLK_DOWN, Key::Down},
    {SDLK_DELETE, Key::Delete},
    {SDLK_BACKQUOTE, Key::Backquote},
    {SDLK_MENU, Key::DeviceMenu},
    {SDLK_AC_BACK, Key::DeviceBack},
    {SDLK_AC_SEARCH, Key::DeviceSearch},
};

std::optional<Key> keyOf(const SDL_Keysym& pressed) {
    // Letters are keyed by their capital's character code: SDLK_c gives 99 - 97 + 65 = 67, which
    // is 'C'.
    if (pressed.sym >= SDLK_a && pressed.sym <= SDLK_z) return Key{pressed.sym - SDLK_a + 'A'};
    if (pressed.sym >= SDLK_0 && pressed.sym <= SDLK_9) return Key{pressed.sym};
    for (const auto& [code, key] : namedKeys) {
        if (code == pressed.sym) return key;
    }
    // On a layout without Latin letters, a letter key counts by its place.
    if (pressed.sym > SDLK_DELETE && pressed.scancode >= SDL_SCANCODE_A && pressed.scancode <= SDL_SCANCODE_Z) {
        return Key{pressed.scancode - SDL_SCANCODE_A + 'A'};
    }
    return std::nullopt;
}

void post(InputQueue::Event event) {
    InputQueue::getInstance().post(std::move(event));
}

// Turns window coordinates into fractions, so x = 320 in a window 1280 wide becomes 0.25. If the
// window has gone or has no area, nothing is posted, which also avoids a division by zero.
void postMouse(Uint32 windowId, TouchPhase phase, int x, int y) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &width, &height);
    if (width > 0 && height > 0) post(RawTouch{mouseId, phase, {1.0 * x / width, 1.0 * y / height}});
}

void postFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad acts as the mouse
    // The mask keeps 24 bits of SDL's 64-bit finger id, so the sum fits an int and stays above the
    // mouse's id. SDL already gives finger positions as fractions.
    post(RawTouch{mouseId + 1 + static_cast<int>(finger.fingerId & 0xFFFFFF), phase, {finger.x, finger.y}});
}

void handleWindowEvent(const SDL_WindowEvent& event, Runtime& runtime) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: runtime.setActive(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.setActive(true); break;
        case SDL_WINDOWEVENT_RESTORED:
            // A window can be restored without receiving the focus; the game then stays paused
            // until FOCUS_GAINED.
            if (SDL_GetKeyboardFocus()) runtime.setActive(true);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            // During a drag the pointer may leave with the button held, and a hover would then
            // break into the touch. Otherwise the position (-1, -1), outside the window, takes the
            // pointer off whatever it was over.
            if (!(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK)) {
                post(RawTouch{mouseId, TouchPhase::Hover, {-1, -1}});
            }
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Listeners learn the new size before the picture is asked for or drawn below.
            runtime.window().resized.dispatch(runtime.window().drawableSize());
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
            if (Lifecycle::getInstance().active()) {
                FrameLoop::getInstance().requestPicture();  // even if nothing in it has changed
                break;
            }
            runtime.redraw();  // no frame will come to do it
            runtime.window().swap();
            // Drawing may have compiled programs aside, and that context must not outlive this
            // picture.
            runtime.window().endFrame();
            break;
    }
}

void handle(const SDL_Event& event, Runtime& runtime) {
    switch (event.type) {
        case SDL_QUIT: Lifecycle::getInstance().requestExit(); break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window, runtime); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = keyOf(event.key.keysym)) {
                post(KeyEvent{.key = *key, .down = event.type == SDL_KEYDOWN, .repeat = event.key.repeat != 0});
            }
            break;
        case SDL_TEXTINPUT: post(std::string(event.text.text)); break;
        case SDL_MOUSEMOTION: {
            // The left button decides: motion with only another button held is still a hover.
            const bool held = event.motion.state & SDL_BUTTON_LMASK;
            postMouse(event.motion.windowID, held ? TouchPhase::Moved : TouchPhase::Hover, event.motion.x,
                      event.motion.y);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const TouchPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended;
                postMouse(event.button.windowID, phase, event.button.x, event.button.y);
            }
            break;
        case SDL_FINGERDOWN: postFinger(event.tfinger, TouchPhase::Began); break;
        case SDL_FINGERMOTION: postFinger(event.tfinger, TouchPhase::Moved); break;
        case SDL_FINGERUP: postFinger(event.tfinger, TouchPhase::Ended); break;
    }
}

}  // namespace

void pumpWindowEvents(Runtime& runtime) {
    for (SDL_Event event; SDL_PollEvent(&event);) guarded([&] { handle(event, runtime); });
}

void waitForWindowEvents() {
    constexpr int longestWait = 250;  // ms: a signal that another thread takes does not end the wait
    // Given no place to store it, SDL leaves the event in the queue for pumpWindowEvents.
    SDL_WaitEventTimeout(nullptr, longestWait);
}

}  // namespace trx
