#include "platform/text/TextPicture.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/text/FontLibrary.hpp"
#include "platform/text/TextLayout.hpp"

#include <algorithm>
#include <span>

namespace trx {
namespace {

/// Glyphs farther from the corner than this, in pixels, are left out: no screen shows them, and a runaway text would
/// take any amount of memory.
constexpr double farthestGlyph = 4096;

/// A glyph's mask at its place, in whole pixels.
struct Stamp {
    const AlphaMask* mask = nullptr;
    int x = 0;
    int y = 0;
    Color color = 0;

    Rectangle bounds() const {
        return {1.0 * x + mask->left, 1.0 * y + mask->top, 1.0 * mask->width, 1.0 * mask->height};
    }
};

/// A filter that has to be blurred, in whole pixels.
struct Haze {
    Haze(const TextFilter& filter, double scale)
        : reachX(toInt32(std::max(filter.blurX, 0.0) * scale / 2)),
          reachY(toInt32(std::max(filter.blurY, 0.0) * scale / 2)),
          passes(std::max(filter.quality, 0)) {
        const Point shift = Point{filter.distance * scale, 0}.rotated(filter.angle * pi / 180);
        x = toInt32(roundHalfUp(shift.x));
        y = toInt32(roundHalfUp(shift.y));
    }

    Rectangle around(const Rectangle& ink) const {
        const Rectangle moved{ink.x + x, ink.y + y, ink.width, ink.height};
        return ink.united(moved.inflated(reachX * passes, reachY * passes));
    }

    int reachX;
    int reachY;
    int passes;
    int x = 0;
    int y = 0;
};

bool isOutline(const TextFilter& filter) {
    return filter.distance == 0 && filter.alpha >= 1 && filter.strength >= 2;
}

/// How far an overdriven glow looks solid: two standard deviations of its blur, if the blur reaches that far.
double outlineWidth(const TextFilter& glow) {
    const double passes = std::max(glow.quality, 0);
    return std::max({glow.blurX, glow.blurY, 0.0}) * std::min(2 * std::sqrt(passes / 12), passes / 2);
}

std::vector<Stamp> stampsOf(const TextLayout& layout, double scale, Point offset, double outline) {
    std::vector<Stamp> stamps;
    stamps.reserve(layout.glyphs().size());
    for (const TextLayout::Glyph& glyph : layout.glyphs()) {
        // Glyphs stand on whole rows, and on a few fractions of a column: finer for small ones, where it shows.
        const double size = glyph.size * scale;
        const double phases = size < 24 ? 4 : 2;
        const Point origin = (glyph.origin + offset) * scale;
        if (std::abs(origin.x) > farthestGlyph || std::abs(origin.y) > farthestGlyph) continue;
        const double x = std::round(origin.x * phases) / phases;
        const AlphaMask& mask =
            FontLibrary::getInstance().glyph(*glyph.face, glyph.id, size, x - std::floor(x), outline);
        if (!mask.empty())
            stamps.push_back({&mask, toInt32(std::floor(x)), toInt32(std::round(origin.y)), glyph.color});
    }
    return stamps;
}

std::uint8_t times(int a, int b) {
    const int product = a * b + 128;
    return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}

/// Paints a colour through a mask, moved by (x, y), behind what the picture holds.
void paintBehind(TextPicture& picture, const AlphaMask& mask, int x, int y, Pixel paint) {
    const int columns = mask.width;
    for (int line = 0; line < mask.height; ++line) {
        const std::uint8_t* coverage = mask.row(line);
        Pixel* pixels = &picture.bitmap.at(mask.left + x - picture.left, mask.top + y + line - picture.top);
        for (int column = 0; column < columns; ++column) {
            Pixel& pixel = pixels[column];
            if (coverage[column] == 0 || pixel.a == 255) continue;
            const int share = times(coverage[column], 255 - pixel.a);
            pixel.r += times(paint.r, share);
            pixel.g += times(paint.g, share);
            pixel.b += times(paint.b, share);
            pixel.a += times(paint.a, share);
        }
    }
}

AlphaMask emptyMaskOver(const TextPicture& picture) {
    return {picture.left, picture.top, picture.bitmap.width(), picture.bitmap.height()};
}

void paintOutline(TextPicture& picture, const std::vector<Stamp>& stamps, Color color) {
    // Summed first, so that no seam shows where the outlines of two letters just meet.
    AlphaMask mask = emptyMaskOver(picture);
    for (const Stamp& stamp : stamps) mask.add(*stamp.mask, stamp.x, stamp.y);
    paintBehind(picture, mask, 0, 0, Pixel::of(color));
}

void paintHaze(TextPicture& picture, const TextFilter& filter, const Haze& haze) {
    AlphaMask mask = emptyMaskOver(picture);
    for (int y = std::max(haze.y, 0); y < mask.height + std::min(haze.y, 0); ++y) {
        for (int x = std::max(haze.x, 0); x < mask.width + std::min(haze.x, 0); ++x) {
            mask.row(y)[x] = picture.bitmap.at(x - haze.x, y - haze.y).a;
        }
    }
    for (int pass = 0; pass < haze.passes; ++pass) mask.blur(haze.reachX, haze.reachY);
    if (filter.strength != 1) {
        for (auto& value : mask.values)
            value = static_cast<std::uint8_t>(std::clamp(value * filter.strength, 0.0, 255.0));
    }
    paintBehind(picture, mask, 0, 0, Pixel::of(filter.color, filter.alpha));
}

}  // namespace

TextPicture TextPicture::paint(const TextLayout& layout, const TextFilters& filters, double scale, Point offset) {
    FontLibrary::getInstance().trimGlyphs();
    const std::vector<Stamp> letters = stampsOf(layout, scale, offset, 0);
    if (letters.empty()) return {};

    // Outlines can be exact for as long as nothing blurred lies before them.
    const std::span<const TextFilter> hazes(std::ranges::find_if_not(filters, isOutline), filters.end());
    std::vector<std::vector<Stamp>> outlines;
    double width = 0;
    for (const TextFilter& glow : std::span(filters).first(filters.size() - hazes.size())) {
        width += outlineWidth(glow) * scale;
        outlines.push_back(stampsOf(layout, scale, offset, width));
    }

    Rectangle ink = letters.front().bounds();
    for (const Stamp& stamp : outlines.empty() ? letters : outlines.back()) ink = ink.united(stamp.bounds());
    for (const TextFilter& filter : hazes) ink = Haze(filter, scale).around(ink);
    ink = ink.inflated(1, 1);  // a clear rim, so that the edge is smooth when the picture is scaled or turned

    TextPicture picture{Bitmap(toInt32(ink.width), toInt32(ink.height)), toInt32(ink.x), toInt32(ink.y)};
    for (const Stamp& stamp : letters) paintBehind(picture, *stamp.mask, stamp.x, stamp.y, Pixel::of(stamp.color));
    for (std::size_t index = 0; index < outlines.size(); ++index)
        paintOutline(picture, outlines[index], filters[index].color);
    for (const TextFilter& filter : hazes) paintHaze(picture, filter, Haze(filter, scale));
    return picture;
}

}  // namespace trx
