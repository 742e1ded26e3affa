/*
 * Draws a texture as a grid of three by three quads, of which the outer ones keep their thickness.
 * The size is held apart from the scale, and render() cuts each axis on its own, then pairs the
 * cuts into cells. keepsFree() measures rim and corners with the same texture scale.
 */
#include "platform/display/NineSliceImage.hpp"

#include "platform/core/Errors.hpp"
#include "platform/display/Renderer.hpp"

#include <algorithm>

namespace trx {

namespace {

/// The four lines that part one axis into three, on the frame and across the texture.
struct Cuts {
    Cuts(double size, double textureSize, double centerFrom, double centerTo, double textureScale) {
        const double before = centerFrom * textureScale;
        const double after = (textureSize - centerTo) * textureScale;
        // When both borders do not fit, they shrink in proportion and the middle vanishes: borders
        // of 10 and 10 on a size of 10 give a squeeze of 0.5 and cuts at 0, 5, 5, 10. On a size of
        // 100 the cuts are 0, 10, 90, 100.
        const double squeeze = before + after > size ? size / (before + after) : 1;
        at = {0, before * squeeze, size - after * squeeze, size};
        uv = {0, centerFrom / textureSize, centerTo / textureSize, 1};
    }

    std::array<double, 4> at{};
    std::array<double, 4> uv{};
};

}  // namespace

NineSliceImage::NineSliceImage(NineSlice slices) : _slices(std::move(slices)) {
    // The member is tested because the parameter has been moved from.
    if (!_slices.texture) throw ArgumentError("[NineSliceImage] the texture is null");
    _size = {_slices.texture->width(), _slices.texture->height()};
}

void NineSliceImage::setWidth(double width) {
    // The width asked for is the one after scaling: 200 at a scale of 2 or -2 stores 100. A scale
    // of 0 cannot be divided by, so the width is stored as it is.
    _size.x = scaleX() == 0 ? width : std::max(0.0, width / std::abs(scaleX()));
}

void NineSliceImage::setHeight(double height) {
    _size.y = scaleY() == 0 ? height : std::max(0.0, height / std::abs(scaleY()));
}

bool NineSliceImage::keepsFree(const Rectangle& box) const {
    const FrameMargins margins = _slices.texture->frameMargins().value_or(FrameMargins{});
    const double rim = margins.rim * _textureScale;
    const double corner = margins.corners * _textureScale;
    // With a rim of 4 and a texture scale of 0.5, the free area starts 2 from each side.
    const Rectangle inside{rim, rim, _size.x - 2 * rim, _size.y - 2 * rim};
    if (box.x < inside.x || box.y < inside.y || box.right() > inside.right() || box.bottom() > inside.bottom()) {
        return false;
    }
    // Touching a corner's square along its edge is clear of it.
    const auto clearOf = [&](const Rectangle& square) {
        return box.right() <= square.x || box.x >= square.right() || box.bottom() <= square.y ||
               box.y >= square.bottom();
    };
    return clearOf({0, 0, corner, corner}) && clearOf({_size.x - corner, 0, corner, corner}) &&
           clearOf({0, _size.y - corner, corner, corner}) &&
           clearOf({_size.x - corner, _size.y - corner, corner, corner});
}

void NineSliceImage::render(Renderer& renderer) {
    const Texture& texture = *_slices.texture;
    const Cuts across(_size.x, texture.width(), _slices.center.x, _slices.center.right(), _textureScale);
    const Cuts down(_size.y, texture.height(), _slices.center.y, _slices.center.bottom(), _textureScale);
    const auto cell = [](const auto& xs, const auto& ys, std::size_t i, std::size_t j) {
        // Neighbouring cells read the same cut values, so they meet without a gap.
        return Renderer::Corners{{{xs[i], ys[j]}, {xs[i + 1], ys[j]}, {xs[i], ys[j + 1]}, {xs[i + 1], ys[j + 1]}}};
    };
    const Pixel tint = Pixel::of(_color);

    renderer.snapToPixel({}, Point{texture.scale(), texture.scale()} / _textureScale);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            renderer.drawQuad(cell(across.at, down.at, column, row), &texture, cell(across.uv, down.uv, column, row),
                              {tint, tint, tint, tint});
        }
    }
}

}  // namespace trx
