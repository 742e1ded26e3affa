/*
 * Decodes, encodes, blends and resizes pictures held as rows of four-byte pixels without padding.
 * Colours are premultiplied throughout, so blending and averaging can treat the four channels
 * alike; only encodePng() converts to straight alpha. Both decoders check the size before they
 * allocate a bitmap, and both encoders share one routine that collects SDL_image's output in
 * memory.
 */
#include "platform/display/Bitmap.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Numbers.hpp"

#include <SDL_image.h>
#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

namespace trx {

namespace {

constexpr int maxSide = 16384;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Rounds to the nearest byte and limits the range: 127.5 gives 128, 300 gives 255. Negative values
// and NaN fail the comparison and give 0.
std::uint8_t toByte(double value) {
    return value > 0 ? static_cast<std::uint8_t>(std::min(value + 0.5, 255.0)) : 0;
}

IOError unreadable(std::string_view fileName, std::string_view reason) {
    return IOError(fmt::format("cannot read the picture {}: {}", fileName, reason));
}

/// Straight into the bitmap: by way of an SDL surface, an atlas would be in memory twice.
Bitmap decodePng(std::string_view bytes, std::string_view fileName) {
    png_image png{.version = PNG_IMAGE_VERSION};
    // Frees libpng's state if the size check or the bitmap's allocation throws between the two
    // reads.
    const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw unreadable(fileName, png.message);
    if (std::max(png.width, png.height) > maxSide) throw unreadable(fileName, "it is too large");

    // Matches Pixel byte for byte, so libpng can write into the bitmap directly. The row stride of
    // 0 passed below means rows without gaps.
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, bitmap.pixels().data(), 0, nullptr))
        throw unreadable(fileName, png.message);
    return bitmap;
}

/// Runs one of SDL_image's savers on `pixels` and collects what it writes.
template <class Save>
std::string encode(std::span<const Pixel> pixels, int width, int height, Save save) {
    // The surface borrows the pixels without copying them, so they must outlive it. The cast is
    // needed because SDL takes a mutable pointer.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    // The sink can only append, so whatever position is asked for, the answer is the end of what
    // has been written.
    sink.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not of bytes; anything less than `count` would
        // mean failure.
        return count;
    };
    if (!surface || pixels.empty() || save(surface.get(), &sink) != 0) {
        throw IOError(fmt::format("cannot encode a {}x{} picture: {}", width, height, SDL_GetError()));
    }
    return bytes;
}

/// Resamples every row to `width` under a triangle kernel, and turns the result on its side.
Bitmap resizeRowsAndTranspose(const Bitmap& source, int width) {
    Bitmap result(source.height(), width);
    const double step = static_cast<double>(source.width()) / width;
    // When shrinking, the kernel widens with the step so that every source pixel contributes. When
    // enlarging it stays at 1, which is linear interpolation between neighbours.
    const double reach = std::max(step, 1.0);
    std::vector<float> weights;
    for (int x = 0; x < width; ++x) {
        // Maps pixel centres, not corners. From 4 pixels to 2, `step` and `reach` are 2 and x = 0
        // has its centre at 0.5, so pixels 0 to 2 count with weights 0.75, 0.75 and 0.25.
        const double center = (x + 0.5) * step - 0.5;
        const int first = std::max(0, static_cast<int>(std::ceil(center - reach)));
        const int last = std::min(source.width() - 1, static_cast<int>(std::floor(center + reach)));
        weights.clear();
        float total = 0;
        for (int i = first; i <= last; ++i) total += weights.emplace_back(1 - std::abs(i - center) / reach);

        for (int y = 0; y < source.height(); ++y) {
            float r = 0, g = 0, b = 0, a = 0;
            int i = first;
            for (const float weight : weights) {
                const Pixel pixel = source.at(i++, y);
                r += weight * pixel.r;
                g += weight * pixel.g;
                b += weight * pixel.b;
                a += weight * pixel.a;
            }
            // Dividing by the total makes up for kernels cut off at the border and for weights
            // that do not sum to 1. In the example above it is 1.75.
            result.at(y, x) = {toByte(r / total), toByte(g / total), toByte(b / total), toByte(a / total)};
        }
    }
    return result;
}

}  // namespace

Pixel Pixel::of(Color color, double alpha) {
    return {toByte((color >> 16 & 0xFF) * alpha), toByte((color >> 8 & 0xFF) * alpha), toByte((color & 0xFF) * alpha),
            toByte(255 * alpha)};
}

Bitmap::Bitmap(int width, int height, Pixel fill) : _width(width), _height(height) {
    if (width < 0 || height < 0 || width > maxSide || height > maxSide) {
        throw RangeError(fmt::format("[Bitmap] invalid size {}x{}", width, height));
    }
    // The index just past the last row is width times height, computed in size_t.
    _pixels.assign(index(0, height), fill);
}

Bitmap Bitmap::decode(std::string_view bytes, std::string_view fileName) {
    if (bytes.starts_with("\x89PNG")) return decodePng(bytes, fileName);

    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands `source` over to IMG_Load_RW, which closes it whether or not loading succeeds.
    Surface surface(source ? IMG_Load_RW(source, 1) : nullptr, SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) throw unreadable(fileName, SDL_GetError());
    if (std::max(surface->w, surface->h) > maxSide) throw unreadable(fileName, "it is too large");

    Bitmap bitmap(surface->w, surface->h);
    const auto* row = static_cast<const char*>(surface->pixels);
    // SDL may pad its rows, so the source moves on by the pitch while the bitmap's rows lie end to
    // end.
    for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
        std::memcpy(&bitmap.at(0, y), row, static_cast<std::size_t>(surface->w) * sizeof(Pixel));
    }
    return bitmap;
}

std::string Bitmap::encodePng() const {
    std::vector<Pixel> straight = _pixels;
    for (Pixel& pixel : straight) {
        // With alpha 0 there is no colour to recover and the gain would divide by zero; with 255
        // the gain would be 1.
        if (pixel.a == 0 || pixel.a == 255) continue;
        // Undoes the premultiplying: red 64 under alpha 128 becomes 128.
        const double gain = 255.0 / pixel.a;
        pixel = {toByte(pixel.r * gain), toByte(pixel.g * gain), toByte(pixel.b * gain), pixel.a};
    }
    return encode(straight, _width, _height,
                  [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Bitmap::encodeJpeg(int quality) const {
    return encode(_pixels, _width, _height, [quality](SDL_Surface* surface, SDL_RWops* sink) {
        return IMG_SaveJPG_RW(surface, sink, 0, std::clamp(quality, 1, 100));
    });
}

// The rows must lie within the bitmap, as subspan() does not check. A count of 0 gives true.
bool Bitmap::opaqueRows(int first, int count) const {
    const auto rows = std::span(_pixels).subspan(static_cast<std::size_t>(first) * static_cast<std::size_t>(_width),
                                                 static_cast<std::size_t>(count) * static_cast<std::size_t>(_width));
    return std::ranges::all_of(rows, [](Pixel pixel) { return pixel.a == 255; });
}

void Bitmap::draw(const Bitmap& source, int x, int y) {
    // The bounds clip the source to this bitmap: with y = -3 the first three source rows are
    // skipped, and with y = 90 in a height of 100 only ten are drawn.
    for (int row = std::max(0, -y); row < std::min(source._height, _height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(source._width, _width - x); ++column) {
            const Pixel top = source.at(column, row);
            Pixel& below = at(x + column, y + row);
            // Adds the share of the lower pixel that shows through, rounded to the nearest: 128
            // with alpha 128 over 255 gives 128 + 127 = 255. The limit keeps a colour brighter
            // than its alpha from wrapping round.
            const auto over = [showing = 255 - top.a](int upper, int lower) {
                return static_cast<std::uint8_t>(std::min(255, upper + (lower * showing + 127) / 255));
            };
            below = {over(top.r, below.r), over(top.g, below.g), over(top.b, below.b), over(top.a, below.a)};
        }
    }
}

Bitmap Bitmap::scaled(Bitmap source, double ratio) {
    if (ratio == 1) return source;
    return source.resized(toInt32(source.width() * ratio), toInt32(source.height() * ratio));
}

Bitmap Bitmap::resized(int width, int height) const {
    if (empty() || width <= 0 || height <= 0) return {width, height};
    // The first pass sets the width and turns the picture on its side, the second sets the height
    // and turns it back.
    return resizeRowsAndTranspose(resizeRowsAndTranspose(*this, width), height);
}

}  // namespace trx
