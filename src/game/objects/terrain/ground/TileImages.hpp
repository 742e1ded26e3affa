#pragma once

#include "platform/display/Image.hpp"

#include <optional>

namespace trx {

/// A tint that runs from a tile's upper corners to its lower ones.
struct TileShading {
    Color topVerticesColor;
    Color bottomVerticesColor;
};

/// A picture along one segment of the outline. Its corners are world positions, so that neighbours share them exactly.
class TileImage : public Image {
public:
    using Image::Image;

    void setShading(std::optional<TileShading> shading);
};

/// The inside of a hill under one segment. The texture lies in world space, one pixel to a unit.
class TerrainTileImage : public TileImage {
public:
    using TileImage::TileImage;

    /// Reaches down to `yPos`.
    void reinitialize(Point pt1, Point pt2, double yPos, Texture& texture);
};

/// The crust along one segment, sheared to follow it.
class SurfaceTileImage : public TileImage {
public:
    using TileImage::TileImage;

    /// In world units, and the same at every asset scale: one picture, drawn for 1.5, serves them all.
    static double thicknessOf(const Texture& texture) { return texture.nativeHeight() / 1.5; }

    /// The texture starts at the coordinate `xOffset`, and its lower edge lies `yOffset` under the segment.
    void reinitialize(Point pt1, Point pt2, Texture& texture, double xOffset, double yOffset = 10);
    /// Where the next strip goes on.
    double lastTextureCoord() const { return texCoords()[1].x; }
};

}  // namespace trx
