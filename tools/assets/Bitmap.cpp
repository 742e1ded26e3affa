#include "Bitmap.hpp"

#include <png.h>

#include <algorithm>
#include <bit>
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

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = _width;
    image.height = _height;
    image.format = wordFormat;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    require(png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr), image);
    png.resize(size);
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
