/*
 * Places textured quads straight from world points. Corners and texture coordinates share one
 * order: upper left, upper right, lower left, lower right.
 */
#include "game/objects/terrain/ground/TileImages.hpp"

namespace trx {

void TileImage::setShading(std::optional<TileShading> shading) {
    // Without a shading the corners go white, which leaves the texture's own colours unchanged.
    const auto [top, bottom] = shading.value_or(TileShading{0xFFFFFF, 0xFFFFFF});
    for (int corner = 0; corner < 4; ++corner) setCornerColor(corner, corner < 2 ? top : bottom);
}

void TerrainTileImage::reinitialize(Point pt1, Point pt2, double yPos, Texture& texture) {
    std::array<Point, 4> corners{pt1, pt2, {pt1.x, yPos}, {pt2.x, yPos}};
    setTexture(&texture);
    setCorners(corners);
    // The corners are already set, so the array can be reused for texture coordinates: x 300 on a
    // texture 200 wide becomes 1.5.
    for (Point& corner : corners) corner = {corner.x / texture.nativeWidth(), corner.y / texture.nativeHeight()};
    setTexCoords(corners);
}

void SurfaceTileImage::reinitialize(Point pt1, Point pt2, Texture& texture, double xOffset, double yOffset) {
    const Point toBottom{0, yOffset};
    // With a native height of 60 the strip is 40 thick; an offset of 10 puts its top 30 above the
    // segment.
    const Point toTop{0, yOffset - thicknessOf(texture)};
    setTexture(&texture);
    setCorners({pt1 + toTop, pt2 + toTop, pt1 + toBottom, pt2 + toBottom});

    const double right = xOffset + (pt2.x - pt1.x) / texture.nativeWidth();
    const double inset = 1 / texture.nativeHeight();  // else the repeating texture's far edge would bleed in
    setTexCoords({{{xOffset, inset}, {right, inset}, {xOffset, 1 - inset}, {right, 1 - inset}}});
}

}  // namespace trx
