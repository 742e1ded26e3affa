#pragma once

#include "platform/core/Geometry.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trx {

/// A colour with premultiplied alpha, as it lies in a bitmap and in a vertex.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel of(Color color, double alpha = 1);
    Color color() const { return Color{r} << 16 | Color{g} << 8 | b; }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in main memory, top row first. Events carry a bitmap as a `std::shared_ptr<Bitmap>`.
class Bitmap {
public:
    Bitmap() = default;
    /// Throws a RangeError for a negative or absurd size.
    Bitmap(int width, int height, Pixel fill = {});

    /// Decodes a PNG or JPEG whose alpha is premultiplied, as the asset builder writes it. Throws an IOError that
    /// names `fileName`.
    static Bitmap decode(std::string_view bytes, std::string_view fileName);
    /// An ordinary PNG file, with straight alpha.
    std::string encodePng() const;
    /// A baseline JPEG file; what is transparent comes out black.
    std::string encodeJpeg(int quality) const;

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _pixels.empty(); }
    bool opaque() const { return opaqueRows(0, _height); }
    /// Whether `count` rows from row `first` on are.
    bool opaqueRows(int first, int count) const;

    Pixel& at(int x, int y) { return _pixels[index(x, y)]; }
    Pixel at(int x, int y) const { return _pixels[index(x, y)]; }
    std::span<Pixel> pixels() { return _pixels; }
    std::span<const Pixel> pixels() const { return _pixels; }

    /// Blends `source` over this bitmap with its top left corner at (x, y), cut off at the edges.
    void draw(const Bitmap& source, int x, int y);
    /// A smoothly scaled copy.
    Bitmap resized(int width, int height) const;
    /// Resized by a ratio, the size cut to whole pixels; at 1, `source` itself.
    static Bitmap scaled(Bitmap source, double ratio);

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace trx
