/*
 * Builds textures from plain shapes and takes pictures of the stage. The rectangle, circle and
 * polygon methods each prepare one outline to fill and one to stroke, and paint() rasterises both
 * into a bitmap that becomes the texture. Screenshots go through renderToTexture(), which fits the
 * stage's area to a render texture before the pixels are read back. The JPEG methods work on any
 * finished bitmap.
 */
#include "kelve/utils/RenderUtils.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/VectorShape.hpp"
#include "platform/runtime/Runtime.hpp"

#include <algorithm>
#include <fstream>

namespace trx {

namespace {

/// Paints at a whole number of pixels per point, so that the texture is sharp and has exactly the size asked for.
Ref<Texture> paint(int width, int height, const VectorShape& filled, const VectorShape& stroked,
                   const ShapeStyle& style) {
    // A density of 1.5 or 3 gives 2, and 1 or less gives 1. The same factor goes to the texture as
    // its scale, so its size in points stays width by height.
    const int scale = Stage::getInstance().pixelsPerPoint() > 1 ? 2 : 1;
    const Matrix toPixels = Matrix::scaling(scale, scale);
    Bitmap bitmap(std::max(width, 1) * scale, std::max(height, 1) * scale);
    filled.transformed(toPixels).fill(bitmap, Pixel::of(style.fillColor, style.fillAlpha));
    stroked.transformed(toPixels).stroke(bitmap, style.lineThickness * scale,
                                         Pixel::of(style.lineColor, style.lineAlpha));
    return Texture::fromBitmap(bitmap, {.scale = static_cast<double>(scale), .name = "shape"});
}

/// Each edge is cut toward zero.
Rectangle wholeBoundsOf(std::span<const Point> vertices) {
    // minmax() needs at least one element. The zero rectangle returned here ends up as a texture
    // of 1 by 1 point.
    if (vertices.empty()) return {};
    const auto [left, right] = std::ranges::minmax(vertices, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(vertices, {}, &Point::y);
    // The size is the difference of the cut edges, not the cut difference: x from -2.7 to 5.9
    // gives a left edge of -2, a right edge of 5 and a width of 7.
    const double x = toInt32(left.x);
    const double y = toInt32(top.y);
    return {x, y, toInt32(right.x) - x, toInt32(bottom.y) - y};
}

}  // namespace

Ref<Texture> RenderUtils::getTexture(int width, int height, Color color, double alpha) {
    return Texture::fromColor(std::max(width, 1), std::max(height, 1), color, alpha);
}

Ref<Texture> RenderUtils::getRectTexture(int width, int height, const ShapeStyle& style) {
    const Rectangle whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // A stroke is centred on its path, so the path moves in by half the thickness. With a width of
    // 100 and a line of 4 it runs from 2 to 98, and the paint reaches from 0 to 100.
    const double inset = style.lineThickness / 2;
    return paint(width, height, VectorShape::rectangle(whole), VectorShape::rectangle(whole.inflated(-inset, -inset)),
                 style);
}

Ref<Texture> RenderUtils::getCircleTexture(int radius, const ShapeStyle& style) {
    const Point center = Point{1, 1} * radius;
    return paint(2 * radius, 2 * radius, VectorShape::circle(center, radius),
                 VectorShape::circle(center, radius - style.lineThickness / 2), style);
}

Ref<Texture> RenderUtils::getPolygonTexture(std::span<const Point> vertices, const ShapeStyle& style) {
    const Rectangle bounds = wholeBoundsOf(vertices);
    // Shifts by the same cut corner that getPolygonTextureOffset() returns, so a texture placed at
    // that offset covers the polygon's original position.
    const VectorShape shape = VectorShape::polygon(vertices).transformed(Matrix::translation(-bounds.x, -bounds.y));
    return paint(toInt32(bounds.width), toInt32(bounds.height), shape, shape, style);
}

Point RenderUtils::getPolygonTextureOffset(std::span<const Point> vertices) {
    const Rectangle bounds = wholeBoundsOf(vertices);
    return {bounds.x, bounds.y};
}

Bitmap RenderUtils::takeScreenShot(double scale, bool transparent) {
    Stage& stage = Stage::getInstance();
    const auto picture = RenderTexture::ofStage(scale);
    // This has to come before the drawing: renderToTexture() does not clear by default, so the
    // stage is painted over this background.
    picture->clear(transparent ? 0 : stage.color(), transparent ? 0 : 1);
    renderToTexture(*picture, stage);
    return picture->toBitmap();
}

Bitmap& RenderUtils::takeScreenShot(Bitmap& destination, double scale, bool transparent) {
    // Resets the whole destination first, so that no old pixels remain where a smaller picture
    // does not reach.
    std::ranges::fill(destination.pixels(), Pixel{});
    destination.draw(takeScreenShot(scale, transparent), 0, 0);
    return destination;
}

void RenderUtils::renderToTexture(RenderTexture& texture, DisplayObject& sprite, double scaleX, double scaleY,
                                  bool useClearColor, Color clearColor) {
    const Rectangle stage = Stage::getInstance().area();
    // Without this the sprite is drawn over what the texture already holds. The alpha is 0
    // whatever the colour.
    if (useClearColor) texture.clear(clearColor, 0);
    // A texture 400 wide and a stage 800 wide give 0.5 at a scaleX of 1, and 1 at a scaleX of 2.
    texture.draw(sprite,
                 Matrix::scaling(scaleX * texture.width() / stage.width, scaleY * texture.height() / stage.height));
}

std::string RenderUtils::encodeBitmapAsJPG(const Bitmap& bitmap, int quality) {
    return bitmap.encodeJpeg(quality);
}

void RenderUtils::saveBitmapAsJPG(const Bitmap& bitmap, int quality) {
    const std::string bytes = encodeBitmapAsJPG(bitmap, quality);
    const std::string path = Runtime::getInstance().dataFolder() + "/image.jpg";
    // The flush comes before the test because a buffered write may fail only when it reaches the
    // disk. The path is fixed, so each save replaces the last picture.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) throw IOError("cannot write " + path);
}

}  // namespace trx
