#include "Bitmap.hpp"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

constexpr png_uint_32 wordFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

uint32_t unpremultiply(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0) return 0;
    const auto channel = [&](int shift) { return (((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// None, Sub and Up, each undone with one addition a byte: a large picture is read again at a screen change, and
/// these undo about three times as fast as Average and Paeth do, for much the same size.
constexpr int quickFilters = PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP;

void appendTo(png_structp png, png_bytep data, png_size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

/// Appends the PNG of rows of words, as `wordFormat` lays them out, to `out`; false when libpng fails. Nothing that
/// needs destroying lives in this frame, which libpng's error handling jumps back into.
bool writePng(std::string& out, png_uint_32 width, png_uint_32 height, png_bytepp rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendTo, nullptr);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, quickFilters);
    png_set_compression_level(png, Z_BEST_COMPRESSION);  // fewer bytes to inflate, once, for reading them often
    png_write_info(png, info);
    if constexpr (wordFormat == PNG_FORMAT_BGRA) {
        png_set_bgr(png);
    } else {
        png_set_swap_alpha(png);
    }
    png_write_image(png, rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

void require(int succeeded, const png_image& image) {
    if (!succeeded) throw std::runtime_error(std::string("PNG: ") + image.message);
}

}  // namespace

Bitmap::Bitmap(int width, int height) : _width(width), _height(height), _pixels(index(0, height)) {}

Bitmap Bitmap::fromPng(std::string_view png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    require(png_image_begin_read_from_memory(&image, png.data(), png.size()), image);
    image.format = wordFormat;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    require(png_image_finish_read(&image, nullptr, bitmap._pixels.data(), 0, nullptr), image);
    return bitmap;
}

std::string Bitmap::toPng(Alpha alpha) const {
    std::vector<uint32_t> pixels = _pixels;
    if (alpha == Alpha::straight) std::ranges::transform(pixels, pixels.begin(), unpremultiply);
    std::vector<png_bytep> rows(static_cast<size_t>(_height));
    for (int y = 0; y < _height; ++y) rows[static_cast<size_t>(y)] = reinterpret_cast<png_bytep>(&pixels[index(0, y)]);
    std::string png;
    if (!writePng(png, static_cast<png_uint_32>(_width), static_cast<png_uint_32>(_height), rows.data())) {
        throw std::runtime_error("PNG: cannot write a " + std::to_string(_width) + "x" + std::to_string(_height) +
                                 " picture");
    }
    return png;
}

void Bitmap::draw(const std::function<void(cairo_t*)>& painter) {
    auto* bytes = reinterpret_cast<unsigned char*>(_pixels.data());
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, _width, _height, _width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    painter(context.get());
    cairo_surface_flush(surface.get());
}

void Bitmap::paste(const Bitmap& source, int left, int top, int border) {
    for (int y = -border; y < source._height + border; ++y) {
        for (int x = -border; x < source._width + border; ++x) {
            _pixels[index(left + x, top + y)] =
                source.pixel(std::clamp(x, 0, source._width - 1), std::clamp(y, 0, source._height - 1));
        }
    }
}

}  // namespace bake
