#pragma once

#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/ScrollAxis.hpp"

namespace trx::ui {

/// A window onto content that may be larger: it follows the finger, throws, and springs back from its ends, along
/// each axis on which the content overflows. Once a press becomes a drag, what was pressed sees it cancelled.
///
///     auto roster = make<ui::Scroller>();
///     roster->viewPort().addChild(button);
///     roster->setHeight(300);  // as wide as its content
class Scroller : public Control {
public:
    /// The share of a throw's speed that is left after each millisecond.
    static constexpr double normalDeceleration = 0.998;

    /// Holds the content. It is never smaller than the scroller.
    LayoutGroup& viewPort() const { return *_viewPort; }

    Point scrollPosition() const { return {_horizontal.position(), _vertical.position()}; }
    double horizontalScrollPosition() const { return _horizontal.position(); }
    double verticalScrollPosition() const { return _vertical.position(); }
    Point maxScrollPosition();
    /// Takes over from a drag or a throw. With `seconds` of 0, or no distance to go, no scroll starts.
    void scrollToPosition(Point position, double seconds = 0);
    /// True between scrollStarted and scrollCompleted.
    bool scrolling() const { return _scrolling; }

    /// Whether every drag and throw ends on a page.
    virtual void setSnapToPages(bool snap) { _snapToPages = snap; }
    /// A page is as wide as the scroller unless this is set.
    void setPageWidth(double width) { _pageWidth = width; }
    void setDecelerationRate(double rate) { _decelerationRate = rate; }
    /// On at first.
    void setClipContent(bool clip);
    /// Scroll bars show while the content moves, and fade afterwards. On at first.
    void setScrollBarsEnabled(bool enabled) { _scrollBarsEnabled = enabled; }
    /// Shows the scroll bars for a moment, as a hint that there is more.
    void revealScrollBars();
    /// Off at first. On, the scroll bars stay in view where the content overflows, even at rest.
    void setScrollBarsKeptInView(bool kept) { _scrollBarsKeptInView = kept; }

    Signal<> scrollStarted;
    /// The position has changed, by whatever means.
    Signal<> scrolled;
    Signal<> scrollCompleted;

    void render(Renderer& renderer) override;

protected:
    void construct() override;
    Point layOut() override;
    void onRemovedFromStage() override;

private:
    struct Finger {
        int id = 0;
        Point origin{};  // in the scroller's space, as are the others
        Point position{};
        Point lastFrame{};
        Point speed{};
        bool dragging = false;
    };

    void follow(const Touch& touch);
    void press(int id, Point position);
    void move(Point position);
    void beginDrag();
    void release(Point speed);
    void advance(double seconds);
    /// Shows the axes' positions and announces what has changed.
    void update();
    void drawScrollBars(Renderer& renderer) const;

    Ref<LayoutGroup> _viewPort;
    ScrollAxis _horizontal;
    ScrollAxis _vertical;
    std::optional<Finger> _finger;
    std::optional<double> _pageWidth;
    double _decelerationRate = normalDeceleration;
    double _scrollBarSeconds = 0;  // until they have faded
    bool _scrolling = false;
    bool _snapToPages = false;
    bool _clipContent = true;
    bool _scrollBarsEnabled = true;
    bool _scrollBarsKeptInView = false;
};

}  // namespace trx::ui
