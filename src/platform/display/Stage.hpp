#pragma once

#include "platform/display/Bitmap.hpp"
#include "platform/display/Sprite.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace trx {

class TouchRouter;
struct PixelSize;
struct RawTouch;

/// The root of the display list. It animates, draws and routes touches in the frame loop's phases by itself.
class Stage : public Sprite {
public:
    /// Made on first use. Its size is fixed then, from the window; with no window it is 853x480 and draws nothing.
    static Stage& getInstance();

    /// The smallest rectangle of the window's shape that holds 720x480 points, at most 1000x600.
    static Point sizeFor(int pixelWidth, int pixelHeight);

    ~Stage() override;

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    Rectangle area() const { return {0, 0, static_cast<double>(_width), static_cast<double>(_height)}; }
    /// The stage's place in the window, in pixels; the rest is black bars. Follows the window's size.
    const Rectangle& viewport() const { return _viewport; }
    double pixelsPerPoint() const;
    /// The stage's point at a place given as a fraction of the window, as a RawTouch has it.
    Point pointAt(Point windowFraction) const;
    /// The viewer of 3D sprites, before the stage's centre.
    Point3 eye() const;

    /// What every frame is cleared to.
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }

    /// An untouchable layer above everything on the stage, in the same points: the title image, the load bar.
    Sprite& overlay() { return *_overlay; }

    /// While stopped, nothing is animated, drawn or touched.
    bool running() const { return _running; }
    void start() { _running = true; }
    void stop() { _running = false; }

    /// Gives a touch under way to `captor` and its ancestors; everything else it was on hears it end, cancelled.
    /// A scroller does this once a press turns into a drag.
    void captureTouch(int id, DisplayObject& captor);
    /// Ends every touch under way, cancelled.
    void cancelTouches();

    /// A picture of the stage and its overlay, as sharp as on the screen.
    Bitmap snapshot();

    DisplayObject* hitTest(Point local) override;

private:
    friend class DisplayObject;
    struct Holder;

    Stage();
    void construct() override;
    void onDispose() override;
    void routeTouch(const RawTouch& touch);
    void fitViewport(PixelSize window);
    void animate(double seconds);
    void present(bool requested);
    void draw();

    int _width = 0;
    int _height = 0;
    Point _windowSize;
    Rectangle _viewport;
    Color _color = 0xFFFFFF;
    bool _running = true;
    /// The fingerprint of the picture in the window, and whether the one before it was the same.
    std::optional<std::uint64_t> _shownPicture;
    bool _pictureStoodStill = false;
    Ref<Sprite> _overlay;
    std::unique_ptr<TouchRouter> _touches;
    Signal<double> _frameEntered;
};

}  // namespace trx
