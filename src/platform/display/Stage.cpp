#include "platform/display/Stage.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/Animator.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/TouchRouter.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/runtime/Runtime.hpp"

#include <algorithm>

namespace trx {

namespace {
constexpr Point smallestSize{720, 480};
constexpr Point largestSize{1000, 600};
constexpr double eyeDistanceInWidths = 0.9;
/// Of a frame, for readying the driver: a still picture, such as the splash, leaves the frame nothing else to do.
constexpr double preparingMilliseconds = 20;
}  // namespace

/// Gives the stage, which is an Object, the life of a singleton.
struct Stage::Holder {
    Holder() : stage(new Stage) { stage->construct(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    ~Holder() { stage->dispose(); }

    Ref<Stage> stage;
};

Stage& Stage::getInstance() {
    return *singleton<Holder>().stage;
}

Point Stage::sizeFor(int pixelWidth, int pixelHeight) {
    const double pixelsPerPoint = std::min(pixelWidth / smallestSize.x, pixelHeight / smallestSize.y);
    return {std::clamp(std::round(pixelWidth / pixelsPerPoint), smallestSize.x, largestSize.x),
            std::clamp(std::round(pixelHeight / pixelsPerPoint), smallestSize.y, largestSize.y)};
}

Stage::Stage() : _overlay(make<Sprite>()), _touches(std::make_unique<TouchRouter>(*this)) {
    _onStage = true;
}

Stage::~Stage() = default;

void Stage::construct() {
    Window* window = Runtime::current() ? &Window::getInstance() : nullptr;
    const PixelSize pixels = window ? window->drawableSize() : LaunchOptions{}.window;
    const Point size = sizeFor(pixels.width, pixels.height);
    _width = static_cast<int>(size.x);
    _height = static_cast<int>(size.y);
    fitViewport(pixels);

    FrameLoop::getInstance().on(FrameLoop::Phase::Animate).add(this, &Stage::animate);
    Input::getInstance().touch.add(this, &Stage::routeTouch);
    if (!window) return;
    Renderer::getInstance().prepareCommonPrograms();
    window->resized.add(this, &Stage::fitViewport);
    FrameLoop::getInstance().on(FrameLoop::Phase::Draw).add(this, [this, window](double seconds) {
        // With no time passed, it is the window asking for its picture again.
        const bool requested = FrameLoop::getInstance().takePictureRequest() || seconds == 0;
        if (_running || seconds == 0) {
            present(requested);
        } else {
            FrameLoop::getInstance().keepPicture();
        }
        Renderer::getInstance().prepareQueuedDrawStates(preparingMilliseconds);
        window->setHandCursor(_touches->wantsHandCursor());
    });
}

void Stage::onDispose() {
    _overlay->dispose();
    Sprite::onDispose();
}

void Stage::fitViewport(PixelSize window) {
    _windowSize = {static_cast<double>(std::max(window.width, 1)), static_cast<double>(std::max(window.height, 1))};
    const double scale = std::min(_windowSize.x / _width, _windowSize.y / _height);
    // The stage's size is rounded to whole points; stretch over what that leaves instead of showing a sliver of bar.
    const auto fitted = [scale](double points, double pixels) {
        return pixels - points * scale <= scale ? pixels : std::max(1.0, std::round(points * scale));
    };
    const Point size{fitted(_width, _windowSize.x), fitted(_height, _windowSize.y)};
    _viewport = {std::floor((_windowSize.x - size.x) / 2), std::floor((_windowSize.y - size.y) / 2), size.x, size.y};
}

double Stage::pixelsPerPoint() const {
    return std::min(_viewport.width / _width, _viewport.height / _height);
}

Point3 Stage::eye() const {
    return {_width / 2.0, _height / 2.0, -eyeDistanceInWidths * _width};
}

Point Stage::pointAt(Point windowFraction) const {
    return {(windowFraction.x * _windowSize.x - _viewport.x) / _viewport.width * _width,
            (windowFraction.y * _windowSize.y - _viewport.y) / _viewport.height * _height};
}

void Stage::routeTouch(const RawTouch& touch) {
    if (!_running && touch.phase != TouchPhase::Ended) return;
    _touches->route(touch.id, touch.phase, pointAt(touch.position), touch.cancelled);
}

void Stage::captureTouch(int id, DisplayObject& captor) {
    _touches->capture(id, captor);
}

void Stage::cancelTouches() {
    _touches->cancelAll();
}

DisplayObject* Stage::hitTest(Point local) {
    if (!touchable() || !area().contains(local)) return nullptr;
    DisplayObject* hit = Sprite::hitTest(local);
    return hit ? hit : this;
}

void Stage::animate(double seconds) {
    if (!_running) return;
    guarded([&] { _frameEntered.dispatch(seconds); });
    Animator::getInstance().advanceTime(seconds);
}

void Stage::present(bool requested) {
    // Whatever changes the picture changes what is sent to the GPU, and so the fingerprint: the display list, a tween,
    // a pulse or the grass counting drawn frames, a texture filled, the window's size. A picture that stood still in
    // the last frame is walked once without reaching the window; only if that finds a change is it drawn, and then
    // once more, as a moving picture is, until it stands still again.
    Renderer& renderer = Renderer::getInstance();
    const auto drawn = [&](std::uint64_t picture) {
        _pictureStoodStill = _shownPicture == picture;
        _shownPicture = picture;
    };
    if (!FrameLoop::getInstance().frameIsShown()) {
        draw();
        _shownPicture.reset();  // the window has not seen it
        _pictureStoodStill = false;
    } else if (requested || !_pictureStoodStill) {
        drawn(renderer.fingerprint([this] { draw(); }, false, false));
    } else if (renderer.fingerprint([this] { draw(); }, true, false) == _shownPicture) {
        FrameLoop::getInstance().keepPicture();
    } else {
        drawn(renderer.fingerprint([this] { draw(); }, false, true));
        _pictureStoodStill = false;
    }
}

void Stage::draw() {
    Renderer& renderer = Renderer::getInstance();
    const Rectangle window{0, 0, _windowSize.x, _windowSize.y};
    if (_viewport != window) Renderer::Pass(renderer, window, window).clear(0, 1);

    Renderer::Pass pass(renderer, {_viewport.x, _windowSize.y - _viewport.bottom(), _viewport.width, _viewport.height},
                        area());
    pass.clear(_color, 1);
    pass.draw(*this);
    pass.draw(*_overlay);
}

Bitmap Stage::snapshot() {
    const Ref<RenderTexture> picture = RenderTexture::ofStage();
    picture->clear(_color, 1);
    picture->draw(*this);
    picture->draw(*_overlay);
    return picture->toBitmap();
}

}  // namespace trx
