#pragma once

#include "platform/core/Signal.hpp"
#include "platform/runtime/LaunchOptions.hpp"
#include "platform/runtime/Snapshot.hpp"

#include <functional>
#include <string_view>

struct SDL_Cursor;
struct SDL_Window;

namespace trx {

/// The game's window, with a current OpenGL ES 3.0 context that has no depth buffer and no multisampling.
class Window {
public:
    /// The running Runtime's window.
    static Window& getInstance();

    /// Throws an IOError if there is no usable display.
    explicit Window(const LaunchOptions& options);
    ~Window();

    /// In pixels, which on a dense display are finer than the size that was asked for.
    PixelSize drawableSize() const;
    /// The size of the display that the window is on; off screen, the window's own.
    PixelSize fullScreenSize() const;

    void setTitle(const std::string& title);
    /// Whether typing is reported as Input::text. Off at first, so that no input method swallows the driving keys.
    void setTextInput(bool on);
    void setHandCursor(bool hand);

    /// Shows what has been drawn. Never waits for the monitor: the Runtime sets the pace.
    void swap();
    /// What has been drawn since the last swap.
    Snapshot capture() const;

    /// Runs `work` with a second context current, one that shares the game's programs, textures and buffers. The
    /// driver's compiler keeps several megabytes for as long as the context that used it lives, so programs are
    /// compiled in this one, and it lasts only to the end of the frame (endFrame). Where the driver cannot make it,
    /// `work` runs in the game's own context.
    void compileAside(const std::function<void()>& work);
    /// Ends the context that compileAside made in this frame, if any; true if there was one.
    bool endFrame();

    /// Carries the new drawable size.
    Signal<PixelSize> resized;

private:
    void open(const LaunchOptions& options);
    void close();
    void setIcon();

    bool _headless;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    void* _compilingContext = nullptr;
    bool _compilingAsideFails = false;
    SDL_Cursor* _handCursor = nullptr;
};

/// Shows a problem that keeps the game from starting in a box on the display, where there is one that a player sees
/// (not off screen), and returns once it is closed: stderr alone says nothing to a game started from a menu.
void showStartProblem(std::string_view problem, const LaunchOptions& options);

}  // namespace trx
