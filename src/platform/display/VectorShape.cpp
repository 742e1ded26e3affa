/*
 * Draws outlines through FreeType's anti-aliasing rasteriser. A fill converts the points to a
 * FreeType contour, receives the covered spans through a callback, paints them into a layer as
 * large as the target and then draws that layer over the target. A stroke first has FreeType's
 * stroker build the outline of the line itself and then takes the same path as a fill. The points
 * stay doubles until they are drawn, so a transformation loses nothing to the 1/64 pixel grid.
 */
#include "platform/display/VectorShape.hpp"

#include "platform/core/Errors.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <memory>

namespace trx {

namespace {

/// How far a quarter circle's control points lie from its ends, in radii.
constexpr double circleHandle = 0.5522847498;

void require(FT_Error error) {
    if (error) throw RangeError("[VectorShape] cannot draw the shape", error);
}

/// FreeType counts in 64ths of a pixel.
FT_Pos toFixed(double pixels) {
    // Rounds to the nearest step: 1.5 pixels become 96 and 0.01 becomes 1.
    return std::lround(pixels * 64);
}

/// One contour in FreeType's form.
struct Contour {
    Contour(const std::vector<Point>& source, bool curved) {
        // Checked before the count is narrowed to a short below.
        if (source.size() > FT_OUTLINE_POINTS_MAX) throw RangeError("[VectorShape] too many points");
        for (const Point point : source) {
            // In a curved shape the points 0, 3, 6 and so on lie on the curve, and the two after
            // each are control points. The last pair leads back to point 0, because FreeType
            // closes the contour.
            tags.push_back(curved && points.size() % 3 != 0 ? FT_CURVE_TAG_CUBIC : FT_CURVE_TAG_ON);
            points.push_back({toFixed(point.x), toFixed(point.y)});
        }
        const auto count = static_cast<short>(points.size());
        last = static_cast<short>(count - 1);
        // Even-odd filling leaves an area empty where a self-crossing outline encloses it twice.
        // The outline borrows the vectors and `last`, so they must not change while it is in use.
        outline = {1, count, points.data(), tags.data(), &last, FT_OUTLINE_EVEN_ODD_FILL};
    }
    // A copied outline would still point into the source object's members.
    Contour(const Contour&) = delete;

    std::vector<FT_Vector> points;
    std::vector<char> tags;
    short last = 0;
    FT_Outline outline{};
};

}  // namespace

class VectorShape::Rasterizer {
public:
    Rasterizer(Bitmap& target, Pixel paint) : _target(target), _layer(target.width(), target.height()), _paint(paint) {
        require(FT_Init_FreeType(&_library));
    }
    Rasterizer(const Rasterizer&) = delete;
    ~Rasterizer() {
        // Has to come before the library is released, whose allocator holds the memory. After a
        // plain fill `_line` is still zeroed and lacks FreeType's owner flag, so nothing is freed
        // here.
        FT_Outline_Done(_library, &_line);
        FT_Done_FreeType(_library);
    }

    void fill(FT_Outline& outline) {
        FT_Raster_Params params{};
        // Direct mode hands spans to the callback instead of writing a FreeType bitmap. The clip
        // box keeps them within the layer, so paintSpan() needs no bounds test.
        params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
        params.clip_box = {0, 0, _layer.width(), _layer.height()};
        params.user = this;
        params.gray_spans = [](int y, int count, const FT_Span* spans, void* self) {
            for (int i = 0; i < count; ++i) static_cast<Rasterizer*>(self)->paintSpan(y, spans[i]);
        };
        require(FT_Outline_Render(_library, &outline, &params));
        _target.draw(_layer, 0, 0);
    }

    void stroke(FT_Outline& outline, double thickness) {
        FT_Stroker stroker = nullptr;
        require(FT_Stroker_New(_library, &stroker));
        const std::unique_ptr<FT_StrokerRec_, void (*)(FT_Stroker)> held(stroker, FT_Stroker_Done);
        // The stroker takes a radius: a thickness of 3 gives 1.5 pixels, or 96 units.
        FT_Stroker_Set(stroker, toFixed(thickness / 2), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        require(FT_Stroker_ParseOutline(stroker, &outline, false));

        FT_UInt points = 0;
        FT_UInt contours = 0;
        require(FT_Stroker_GetCounts(stroker, &points, &contours));
        require(FT_Outline_New(_library, points, static_cast<FT_Int>(contours), &_line));
        _line.n_points = _line.n_contours = 0;  // the export appends
        FT_Stroker_Export(stroker, &_line);
        // Unlike a Contour, `_line` carries no even-odd flag, so the stroke stays filled where it
        // overlaps itself.
        fill(_line);
    }

private:
    void paintSpan(int y, const FT_Span& span) {
        const auto covered = [&](int channel) {
            // Adding 127 rounds to the nearest value: a channel of 10 at coverage 200 gives 2127 /
            // 255 = 8, where plain division would give 7.
            return static_cast<std::uint8_t>((channel * span.coverage + 127) / 255);
        };
        const Pixel pixel{covered(_paint.r), covered(_paint.g), covered(_paint.b), covered(_paint.a)};
        for (int x = span.x; x < span.x + span.len; ++x) _layer.at(x, y) = pixel;
    }

    Bitmap& _target;
    Bitmap _layer;
    Pixel _paint;
    FT_Library _library = nullptr;
    FT_Outline _line{};
};

VectorShape VectorShape::rectangle(const Rectangle& r) {
    const Point corners[] = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
    return polygon(corners);
}

VectorShape VectorShape::circle(Point center, double radius) {
    VectorShape shape;
    shape._curved = true;
    // Each quarter adds its start and two control points; its end is the start of the next. With
    // radius 10 the first adds (10, 0), (10, 5.52) and (5.52, 10) around the centre, and the next
    // starts at (0, 10).
    Point from{radius, 0};
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Point to{-from.y, from.x};
        shape._points.insert(shape._points.end(),
                             {center + from, center + from + to * circleHandle, center + to + from * circleHandle});
        from = to;
    }
    return shape;
}

VectorShape VectorShape::polygon(std::span<const Point> vertices) {
    VectorShape shape;
    shape._points.assign(vertices.begin(), vertices.end());
    return shape;
}

VectorShape VectorShape::transformed(const Matrix& matrix) const {
    VectorShape shape = *this;
    for (Point& point : shape._points) point = matrix * point;
    return shape;
}

void VectorShape::fill(Bitmap& bitmap, Pixel paint) const {
    if (_points.size() < 3 || bitmap.empty() || paint.a == 0) return;
    Contour contour(_points, _curved);
    Rasterizer(bitmap, paint).fill(contour.outline);
}

void VectorShape::stroke(Bitmap& bitmap, double thickness, Pixel paint) const {
    // Two points are enough here, unlike in a fill: the closed contour runs there and back.
    if (_points.size() < 2 || bitmap.empty() || paint.a == 0 || thickness <= 0) return;
    Contour contour(_points, _curved);
    Rasterizer(bitmap, paint).stroke(contour.outline, thickness);
}

}  // namespace trx
