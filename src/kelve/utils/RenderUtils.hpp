#pragma once

#include "platform/display/Bitmap.hpp"
#include "platform/display/Texture.hpp"

namespace trx {

class DisplayObject;
class RenderTexture;

/// How a shape is painted. An alpha or a thickness of 0 leaves the fill or the line out.
struct ShapeStyle {
    Color fillColor = 0;
    double fillAlpha = 1;
    double lineThickness = 0;
    Color lineColor = 0;
    double lineAlpha = 1;
};

/// Textures of plain shapes, and pictures of the stage. Sizes are in points, and at least 1. Nothing is cached.
class RenderUtils {
public:
    static Ref<Texture> getTexture(int width, int height, Color color = 0x008000, double alpha = 1);
    /// The lines of these two lie just inside the texture.
    static Ref<Texture> getRectTexture(int width, int height, const ShapeStyle& style = {});
    static Ref<Texture> getCircleTexture(int radius, const ShapeStyle& style = {});
    /// Covers the polygon's bounds, in whole points; a line is cut off where it leaves them.
    static Ref<Texture> getPolygonTexture(std::span<const Point> vertices, const ShapeStyle& style = {});
    /// Where that texture's corner lies in the polygon's space.
    static Point getPolygonTextureOffset(std::span<const Point> vertices);

    /// The stage at `scale` times its resolution on the screen, over nothing or over the stage's colour.
    static Bitmap takeScreenShot(double scale = 1, bool transparent = true);
    /// The same, copied into the top left of `destination`.
    static Bitmap& takeScreenShot(Bitmap& destination, double scale = 1, bool transparent = true);
    /// Draws `sprite` so that the stage's area would fill the texture, then scaled by (scaleX, scaleY).
    static void renderToTexture(RenderTexture& texture, DisplayObject& sprite, double scaleX = 1, double scaleY = 1,
                                bool useClearColor = false, Color clearColor = 0);

    static std::string encodeBitmapAsJPG(const Bitmap& bitmap, int quality = 80);
    /// Writes "image.jpg" to the user's data folder. Throws an IOError if it cannot.
    static void saveBitmapAsJPG(const Bitmap& bitmap, int quality = 80);
};

}  // namespace trx
