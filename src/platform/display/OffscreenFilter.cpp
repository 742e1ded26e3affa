#include "platform/display/OffscreenFilter.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>
#include <utility>

namespace trx {

namespace {
constexpr double largestPicture = 4096;  // pixels a side
}

void OffscreenFilter::changeSetting(double& setting, double value) {
    if (std::exchange(setting, value) != value) _area = {};
}

Rectangle OffscreenFilter::areaOf(const DisplayObject& object, const Renderer& renderer) const {
    Rectangle area = object.boundsUnder(renderer.transform()).inflated(margin().x, margin().y);
    if (const auto visible = renderer.visibleArea()) area = area.intersected(*visible);
    return area;
}

void OffscreenFilter::prepare(DisplayObject& object) {
    if (!_cached) return;
    Renderer& renderer = Renderer::getInstance();
    const Stage& stage = Stage::getInstance();
    const Renderer::Pass pass(renderer, stage.viewport(), stage.area());
    renderer.setTransform(object.transformToRoot());
    if (const Rectangle area = areaOf(object, renderer); !area.empty() && area != _area) update(object, renderer, area);
}

void OffscreenFilter::render(DisplayObject& object, Renderer& renderer) {
    const Matrix toPlane = renderer.transform();
    const Rectangle area = areaOf(object, renderer);
    if (area.empty()) return;
    if (!_cached || area != _area) {
        update(object, renderer, area);
    } else {
        _spare.disposeAndReset();  // the picture stands still, so it is not made again soon
    }

    renderer.setTransform({});
    renderer.drawTexture(*_picture, area);
    renderer.setTransform(toPlane);
    if (keepsObject()) object.render(renderer);
}

void OffscreenFilter::update(DisplayObject& object, Renderer& renderer, const Rectangle& area) {
    const double density =
        std::min(renderer.pixelsPerPoint() * _resolution, largestPicture / std::max(area.width, area.height));
    const Point pixels{std::ceil(area.width * density), std::ceil(area.height * density)};
    if (!_picture || Point{_picture->width(), _picture->height()} != pixels) {
        // Gone at once, not at the end of the frame, so that an old pair and a new one are never held together.
        for (Ref<RenderTexture>* texture : {&_picture, &_spare}) texture->disposeAndReset();
        _picture = make<RenderTexture>(pixels, pixels);
        _swapped = false;
    }
    if (!_spare) _spare = make<RenderTexture>(pixels, pixels);
    if (std::exchange(_swapped, false)) std::swap(_picture, _spare);
    {
        const Matrix toPlane = renderer.transform();
        Renderer::Pass pass(renderer, *_picture, area);
        pass.clear(0, 0);
        renderer.setTransform(toPlane);
        object.render(renderer);
    }
    _area = area;
    process(renderer);
    // A cached picture keeps its second texture while it changes from frame to frame, as while a tween changes the
    // blur, and lets it go in the first frame that draws it unchanged.
}

void OffscreenFilter::runPass(Renderer& renderer, ShaderProgram& program) {
    Renderer::Pass(renderer, *_spare, {0, 0, 1, 1}).fill(program, *_picture);
    std::swap(_picture, _spare);
    _swapped = !_swapped;
}

}  // namespace trx
