/*
 * Loads a scalable font with FreeType, shapes text with HarfBuzz and renders single glyphs as
 * coverage masks. The glyph ids that shape() returns are what rasterize() takes. Both are const
 * but work on shared state in Native: shape() refills its one buffer, and rasterize() reloads the
 * face's glyph slot, so calls on one object must not overlap. For an outlined glyph, rasterize()
 * fills the shape first and Fattener then widens it in the same mask.
 */
#include "platform/text/FontFace.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Geometry.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ft.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace trx {
namespace {

constexpr double unitsPerPixel = 64;  // of an outline that is ready to be rendered

/// Fattens a glyph by covering every pixel that lies near one of its contours. A stroker would fold over in the tight
/// counters of small letters and leave specks; distances cannot.
class Fattener {
public:
    // Coverage falls from full to none over the one pixel around the radius. With radius 2 the
    // reach is 2.5: a pixel centre 1.5 or less from a contour is full, one at 2 gets 128, one at
    // 2.5 nothing. Distances start at the reach, so untouched pixels add no coverage.
    Fattener(AlphaMask& mask, double radius)
        : _mask(mask), _reach(radius + 0.5), _nearest(mask.values.size(), static_cast<float>(_reach * _reach)) {}

    void fatten(FT_Outline& outline) {
        const FT_Outline_Funcs steps = {
            .move_to = [](const FT_Vector* to, void* self) { return of(self).moveTo(to); },
            .line_to = [](const FT_Vector* to, void* self) { return of(self).lineTo(of(self).toMask(to)); },
            .conic_to = [](const FT_Vector* control, const FT_Vector* to,
                           void* self) { return of(self).conicTo(control, to); },
            .cubic_to =
                [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self) {
                    return of(self).cubicTo(of(self).toMask(first), of(self).toMask(second), of(self).toMask(to));
                }};
        // Walks the contours through the callbacks above, closing each one; a callback that
        // returned anything but 0 would stop the walk.
        FT_Outline_Decompose(&outline, &steps, this);
        for (std::size_t index = 0; index < _nearest.size(); ++index) {
            const double coverage = std::clamp(_reach - std::sqrt(_nearest[index]), 0.0, 1.0);
            // Distances are measured to the contours alone, so the inside of a thick stroke keeps
            // its coverage from the earlier fill.
            _mask.values[index] = std::max(_mask.values[index], static_cast<std::uint8_t>(std::lround(coverage * 255)));
        }
    }

private:
    static Fattener& of(void* self) { return *static_cast<Fattener*>(self); }

    /// Pixel centres get whole coordinates.
    Point toMask(const FT_Vector* point) const {
        // The outline's y grows upwards and the mask's rows downwards. In a mask 10 high, the
        // point (32, 32) is half a pixel from the lower left corner and maps to (0, 9), the centre
        // of that corner's pixel.
        return {static_cast<double>(point->x) / unitsPerPixel - 0.5,
                _mask.height - static_cast<double>(point->y) / unitsPerPixel - 0.5};
    }

    int moveTo(const FT_Vector* to) {
        _pen = toMask(to);
        return 0;
    }

    // Lowers the stored distance of each pixel near the segment from the pen to the given point,
    // then leaves the pen there.
    int lineTo(Point to) {
        const Point from = std::exchange(_pen, to);
        const Point along = to - from;
        // The floor avoids a division by zero for a segment of no length, which then acts as a
        // point.
        const double perLengthSquared = 1 / std::max(along.dot(along), 1e-9);
        // Pixels outside this box lie beyond the reach and could not change; clipping to the mask
        // keeps the writes in bounds.
        const int firstX = std::max(static_cast<int>(std::min(from.x, to.x) - _reach), 0);
        const int firstY = std::max(static_cast<int>(std::min(from.y, to.y) - _reach), 0);
        const int lastX = std::min(static_cast<int>(std::max(from.x, to.x) + _reach), _mask.width - 1);
        const int lastY = std::min(static_cast<int>(std::max(from.y, to.y) + _reach), _mask.height - 1);
        for (int y = firstY; y <= lastY; ++y) {
            float* nearest = _nearest.data() + static_cast<std::ptrdiff_t>(y) * _mask.width;
            for (int x = firstX; x <= lastX; ++x) {
                const Point offset{x - from.x, y - from.y};
                // Clamping the projection to the segment measures pixels past an end from that
                // end, which rounds the corners.
                const Point gap = offset - along * std::clamp(offset.dot(along) * perLengthSquared, 0.0, 1.0);
                nearest[x] = std::min(nearest[x], static_cast<float>(gap.dot(gap)));
            }
        }
        return 0;
    }

    int conicTo(const FT_Vector* control, const FT_Vector* to) {
        // The same curve written as a cubic, so that one routine flattens both kinds. The pen must
        // still be at the start of the curve here.
        return cubicTo((_pen + toMask(control) * 2) / 3, (toMask(to) + toMask(control) * 2) / 3, toMask(to));
    }

    int cubicTo(Point first, Point second, Point to) {
        constexpr double tolerance = 0.05;  // pixels
        // Kept, because each lineTo() below moves the pen.
        const Point from = _pen;
        const double bend = std::max((from - first * 2 + second).length(), (first - second * 2 + to).length());
        // A curve strays from n equal pieces by at most 0.75 * bend / n² pixels. A bend of 5 gives
        // sqrt(75), about 8.7, hence 9 pieces; a bend of 0 gives a single line.
        const int pieces = 1 + static_cast<int>(std::sqrt(0.75 * bend / tolerance));
        for (int piece = 1; piece <= pieces; ++piece) {
            const double t = static_cast<double>(piece) / pieces;
            const double s = 1 - t;
            lineTo(from * (s * s * s) + first * (3 * s * s * t) + second * (3 * s * t * t) + to * (t * t * t));
        }
        return 0;
    }

    AlphaMask& _mask;
    double _reach;
    std::vector<float> _nearest;  ///< squared distances
    Point _pen;
};

}  // namespace

struct FontFace::Native {
    ~Native() {
        // Also runs when the constructor throws, with some handles still null. The shaper reads
        // from the face, so it goes before the library.
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);  // and with it the face
    }

    double toEms(long units) const { return static_cast<double>(units) / face->units_per_EM; }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;
};

FontFace::FontFace(const std::string& path) : _native(std::make_unique<Native>()) {
    // Each step needs the one before it to have succeeded. Fonts with bitmaps alone are refused,
    // since rasterize() works on outlines.
    if (FT_Init_FreeType(&_native->library) || FT_New_Face(_native->library, path.c_str(), 0, &_native->face) ||
        !FT_IS_SCALABLE(_native->face)) {
        throw IOError("Cannot read the font " + path);
    }
    // Without a destroy callback the face stays Native's to free. The font holds its own reference
    // to the tables, so this one can be dropped below. Its scale defaults to the font's units per
    // em, which is why shape() can pass positions to toEms().
    hb_face_t* tables = hb_ft_face_create(_native->face, nullptr);
    _native->shaper = hb_font_create(tables);
    hb_face_destroy(tables);
    _native->buffer = hb_buffer_create();
}

FontFace::~FontFace() = default;

double FontFace::ascent() const {
    return _native->toEms(_native->face->ascender);
}

double FontFace::descent() const {
    // FreeType gives a negative descender for a depth below the baseline: -200 of 1000 units
    // becomes 0.2.
    return -_native->toEms(_native->face->descender);
}

bool FontFace::has(char32_t character) const {
    // Index 0 is the glyph for missing characters.
    return FT_Get_Char_Index(_native->face, character) != 0;
}

std::vector<FontFace::ShapedGlyph> FontFace::shape(std::u32string_view characters) const {
    // Ligatures would defeat letter spacing, and look like smudges under an outline.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_buffer_t* buffer = _native->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index serves as the cluster, which comes back as the glyph's character.
    for (unsigned index = 0; index < characters.size(); ++index) hb_buffer_add(buffer, characters[index], index);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));  // not the process's locale
    // Fills in just what is still unset, here the script, so direction and language have to be set
    // before it.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_native->shaper, buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned index = 0; index < count; ++index) {
        // After shaping, codepoint holds a glyph id. HarfBuzz's y grows upwards, hence the sign.
        glyphs[index] = {infos[index].codepoint, infos[index].cluster, _native->toEms(places[index].x_advance),
                         _native->toEms(places[index].x_offset), -_native->toEms(places[index].y_offset)};
    }
    return glyphs;
}

AlphaMask FontFace::rasterize(unsigned glyph, double size, double shift, double outline) const {
    // Loads the outline in font units, without hinting. The steps below change it in place, so
    // each call has to load it anew. A glyph without contours, such as a space, gives an empty
    // mask.
    if (FT_Load_Glyph(_native->face, glyph, FT_LOAD_NO_SCALE)) return {};
    FT_Outline& contours = _native->face->glyph->outline;
    if (contours.n_points == 0) return {};

    // A 16.16 factor from font units to 64ths of a pixel. At 1000 units per em and size 20 it
    // stands for 1.28, so 500 units become 640, or 10 pixels.
    const FT_Fixed scale = std::lround(_native->toEms(1) * size * unitsPerPixel * 0x10000);
    const FT_Matrix toPixels{scale, 0, 0, scale};
    FT_Outline_Transform(&contours, &toPixels);
    FT_Outline_Translate(&contours, std::lround(shift * unitsPerPixel), 0);

    FT_BBox box;
    FT_Outline_Get_CBox(&contours, &box);
    // Rounds an edge outwards after widening it by the outline; a negated edge makes it round up.
    // With xMin -10, xMax 650 and outline 2, left is -3 and the right edge 13, so the mask is 16
    // wide.
    const auto pixelBelow = [&](FT_Pos edge) {
        return static_cast<int>(std::floor(static_cast<double>(edge) / unitsPerPixel - outline));
    };
    const int left = pixelBelow(box.xMin);
    const int bottom = pixelBelow(box.yMin);
    const int top = pixelBelow(-box.yMax);
    AlphaMask mask(left, top, -pixelBelow(-box.xMax) - left, -top - bottom);
    if (mask.empty()) return {};

    // Puts the mask's lower left corner at the origin, where both the renderer and
    // Fattener::toMask() expect it.
    FT_Outline_Translate(&contours, std::lround(-left * unitsPerPixel), std::lround(-bottom * unitsPerPixel));
    // A positive pitch makes FreeType write the top row first, as AlphaMask stores it.
    const FT_Bitmap target{.rows = static_cast<unsigned>(mask.height),
                           .width = static_cast<unsigned>(mask.width),
                           .pitch = mask.width,
                           .buffer = mask.values.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(_native->library, &contours, &target);
    if (outline > 0) Fattener(mask, outline).fatten(contours);
    return mask;
}

}  // namespace trx
