/*
 * Pushes raw SDL events into a runtime with an offscreen window and checks what the input
 * listeners receive. Losing the focus must release held keys and the touch, and stop frames and
 * the clock until the focus returns. Each call of step() handles the events pushed before it.
 */
#include "harness/support/TemporaryFolder.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/runtime/Input.hpp"
#include "platform/runtime/Runtime.hpp"

#include <SDL2/SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

namespace trx {
namespace {

void push(SDL_Event event) {
    // SDL_PushEvent copies the event and returns 1 on success. A failed ASSERT leaves only this
    // function; the test itself goes on.
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

TEST(WindowEvents, BecomeKeysTouchesAndAPauseThatTakesNoTime) {
    // SDL reads this when its video part starts, so it has to be set before the runtime is made.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const TemporaryFolder folder;
    Runtime runtime({.window = {400, 200}, .dataDir = folder.path()});
    const Uint32 window = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    runtime.step();

    Owner owner;
    std::vector<std::string> notes;
    Input::getInstance().key.add(&owner, [&](const KeyEvent& event) {
        notes.push_back(fmt::format("{} {}", static_cast<int>(event.key), event.down ? "down" : "up"));
    });
    Input::getInstance().touch.add(&owner, [&](const RawTouch& touch) {
        notes.push_back(fmt::format("{},{}{}", touch.position.x, touch.position.y, touch.cancelled ? " lost" : ""));
    });
    // The D key under a Cyrillic layout: the symbol is not Latin, so the expected 68, the code of
    // D, has to come from the key's position.
    push({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_D, U'в'}}});
    push({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_LEFT, SDLK_LEFT}}});
    // The right button must add no touch. The left one gives 100/400 and 150/200 of the window,
    // that is 0.25,0.75.
    for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
        push({.button = {.type = SDL_MOUSEBUTTONDOWN, .windowID = window, .button = button, .x = 100, .y = 150}});
    }
    push({.window = {.type = SDL_WINDOWEVENT, .windowID = window, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    runtime.step();
    EXPECT_THAT(notes, testing::ElementsAre("68 down", "37 down", "0.25,0.75", "68 up", "37 up", "0.25,0.75 lost"));

    const double pausedAt = Clock::getInstance().now();
    // Real time passes here, and the paused clock must not show it.
    SDL_Delay(20);
    runtime.step();
    EXPECT_EQ(Clock::getInstance().now(), pausedAt);
    // Only the first step ran a frame; the two since the loss of focus did not.
    EXPECT_EQ(FrameLoop::getInstance().frameCount(), 1);

    push({.window = {.type = SDL_WINDOWEVENT, .windowID = window, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
    runtime.step();
    EXPECT_EQ(FrameLoop::getInstance().frameCount(), 2);
}

}  // namespace
}  // namespace trx
