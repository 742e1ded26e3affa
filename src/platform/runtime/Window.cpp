#include "platform/runtime/Window.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Errors.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/runtime/CacheFolder.hpp"
#include "platform/runtime/QuietOutput.hpp"
#include "platform/runtime/Runtime.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
// Graphics drivers keep their tables in globals, which look leaked once the driver is unloaded. Keeping libraries
// loaded lets the leak check stay on for everything that passes through them.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL asks for the session bus, whose library leaks a buffer where there is a display but no bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace trx {

namespace {

void require(bool succeeded) {
    if (!succeeded) throw IOError(fmt::format("no usable display: {}", SDL_GetError()));
}

void setHints(bool headless) {
    // Left to itself SDL falls back on a driver that shows nothing. The environment can still name any driver.
    const char* visibleDrivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, headless ? "offscreen" : visibleDrivers,
                            headless ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");  // else SIGINT and SIGTERM arrive as SDL_QUIT
    // On X11, a GLX context with the ES profile shows frames through shared memory where the software renderer runs,
    // while EGL sends each one through the display server's socket. Without that profile SDL falls back on EGL.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");  // without vsync, the compositor prevents tearing
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

/// A closed terminal is an ordinary request to end, as SIGTERM is: SDL turns that into the quit event, by which the
/// game saves. Raising a signal is one of the few things that a handler may do.
void hangUpAsTerminate(int /*signal*/) {
    std::raise(SIGTERM);
}

/// Like SDL with SIGINT and SIGTERM, this leaves alone a hang-up that someone has chosen to ignore or to handle.
void handleHangUps(bool on) {
    struct sigaction action = {};
    sigaction(SIGHUP, nullptr, &action);
    const auto current = action.sa_handler;
    if (on ? current != SIG_DFL : current != &hangUpAsTerminate) return;
    action.sa_handler = on ? &hangUpAsTerminate : SIG_DFL;
    sigaction(SIGHUP, &action, nullptr);
}

void chooseContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

Window& Window::getInstance() {
    return Runtime::getInstance().window();
}

Window::Window(const LaunchOptions& options) : _headless(options.headless) {
    try {
        open(options);
    } catch (...) {
        close();
        throw;
    }
}

Window::~Window() {
    close();
}

void Window::open(const LaunchOptions& options) {
    setHints(_headless);
    CacheFolder::prepare();  // before the driver reads its settings
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
    if (!_headless) handleHangUps(true);
    chooseContext();

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    PixelSize size = options.window;
    if (SDL_DisplayMode desktop; options.fullscreen && !_headless && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        size = {desktop.w, desktop.h};  // the stage is laid out before the window manager has had its say
    }
    _window =
        SDL_CreateWindow("Trundlax", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    require(_window);
    _context = SDL_GL_CreateContext(_window);
    require(_context);
    CacheFolder::holdDriverIndex();

    SDL_GL_SetSwapInterval(0);
    setTextInput(false);
    if (!_headless) setIcon();
}

void Window::close() {
    SDL_FreeCursor(_handCursor);
    endFrame();
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
    if (!_headless) handleHangUps(false);
}

void Window::setIcon() {
    const std::string file = AppFolder::getInstance().resolve("icon.png");
    SDL_Surface* icon = nullptr;
    {
        const QuietStderr quiet;  // the image library's decoder prints its own complaint, which names no file
        icon = IMG_Load(file.c_str());
    }
    if (!icon) return printProblem(fmt::format("the window's icon {} cannot be read: {}", file, IMG_GetError()));
    SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
}

PixelSize Window::drawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_window, &size.width, &size.height);
    return size;
}

PixelSize Window::fullScreenSize() const {
    SDL_DisplayMode desktop;
    if (_headless || SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window), &desktop) != 0)
        return drawableSize();
    return {desktop.w, desktop.h};
}

void Window::setTitle(const std::string& title) {
    SDL_SetWindowTitle(_window, title.c_str());
}

void Window::setTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::setHandCursor(bool hand) {
    if (_headless) return;
    if (hand && !_handCursor) _handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_Cursor* wanted = hand && _handCursor ? _handCursor : SDL_GetDefaultCursor();
    if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

void Window::swap() {
    SDL_GL_SwapWindow(_window);
}

void Window::compileAside(const std::function<void()>& work) {
    if (!_compilingContext && !_compilingAsideFails) {
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
        _compilingContext = SDL_GL_CreateContext(_window);  // and makes it current
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
        _compilingAsideFails = !_compilingContext;
    }
    if (!_compilingContext || SDL_GL_MakeCurrent(_window, _compilingContext) != 0) {
        SDL_GL_MakeCurrent(_window, _context);
        return work();
    }
    try {
        work();
    } catch (...) {
        SDL_GL_MakeCurrent(_window, _context);
        throw;
    }
    SDL_GL_MakeCurrent(_window, _context);
}

bool Window::endFrame() {
    if (!_compilingContext) return false;
    SDL_GL_DeleteContext(std::exchange(_compilingContext, nullptr));
    SDL_GL_MakeCurrent(_window, _context);
    return true;
}

Snapshot Window::capture() const {
    const auto [width, height] = drawableSize();
    std::vector<std::uint8_t> rgba(std::size_t{4} * width * height);
    GLint bound = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, bound);

    Snapshot snapshot{width, height, std::vector<Color>(rgba.size() / 4)};
    Color* target = snapshot.pixels.data();
    for (int y = height - 1; y >= 0; --y) {  // GL's rows run upwards
        const std::uint8_t* source = &rgba[std::size_t{4} * width * y];
        for (int x = 0; x < width; ++x, source += 4) *target++ = source[0] << 16 | source[1] << 8 | source[2];
    }
    return snapshot;
}

namespace {

/// The box breaks lines only where the text does, so a long path would make it wider than the screen. Words are broken
/// at blanks, and one longer than a line (a path) between two characters.
std::string wrapped(std::string_view text) {
    constexpr std::size_t longestLine = 72;
    const auto startsCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; };
    std::string lines;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (lines.size() - lineStart < longestLine || !startsCharacter(text[at])) {
            lines += text[at];
            continue;
        }
        const std::size_t blank = lines.rfind(' ');
        if (blank != std::string::npos && blank > lineStart) {
            lines[blank] = '\n';
            lineStart = blank + 1;
        } else {
            lines += '\n';
            lineStart = lines.size();
        }
        lines += text[at];
    }
    return lines;
}

}  // namespace

void showStartProblem(std::string_view problem, const LaunchOptions& options) {
    if (options.headless) return;
    const auto isSet = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
    if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && *driver) {
        const std::string_view named = driver;  // a list, as "x11,wayland"
        if (named.find("x11") == named.npos && named.find("wayland") == named.npos) return;
    }
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return;

    std::string text(problem);
    // A sentence, unless it begins with a path, which would then name another file.
    const std::string_view firstWord = problem.substr(0, problem.find(' '));
    if (!firstWord.empty() &&
        std::ranges::all_of(firstWord, [](unsigned char letter) { return std::islower(letter); })) {
        text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Trundlax cannot start", wrapped(text + ".").c_str(), nullptr);
}

}  // namespace trx
