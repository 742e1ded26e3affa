/*
 * Puts pictures on the GPU and cuts them into regions. A root texture owns an OpenGL name, while a
 * region has none: it holds a reference to its root and borrows that name. Pixels arrive through
 * upload() or uploadRows(), which flush the renderer's batch first, as releasePixels() does.
 */
#include "platform/display/Texture.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/Renderer.hpp"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>

namespace trx {

namespace {

/// Quads that wait in the batch must reach the GPU before a texture of theirs changes, and the next frame must show it.
void flushPendingQuads() {
    if (auto* renderer = existingSingleton<Renderer>()) {
        renderer->flush();
        renderer->noteContentChange();
    }
}

Point sizeOf(int width, int height) {
    return {static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace

Ref<Texture> Texture::fromBitmap(const Bitmap& bitmap, const TextureOptions& options) {
    // With a scale of 2, a bitmap of 200x100 pixels becomes a texture of 100x50 points.
    const Point pixels = sizeOf(bitmap.width(), bitmap.height());
    Ref<Texture> texture(new Texture(pixels, pixels / options.scale, options.repeat));
    texture->holdPixels(bitmap, options.name);
    return texture;
}

// One pixel is enough for a swatch: only the size in points is overwritten, and drawing stretches
// the pixel over it.
Ref<Texture> Texture::fromColor(double width, double height, Color color, double alpha) {
    Ref<Texture> texture = fromBitmap(Bitmap(1, 1, Pixel::of(color, alpha)));
    texture->_size = {width, height};
    return texture;
}

Texture::Texture(Point nativeSize, Point size, bool repeat)
    : _pixels{0, 0, nativeSize.x, nativeSize.y}, _size(size), _repeats(repeat) {}

void Texture::allocatePixels(std::string_view name) {
    // glGetIntegerv() leaves this untouched without a context, so a 0 afterwards means that there
    // is none. Both checks come before glGenTextures(), so a throw leaves no name behind.
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (limit == 0) throw StateError("[Texture] there is no graphics context");
    if (std::min(nativeWidth(), nativeHeight()) < 1 || std::max(nativeWidth(), nativeHeight()) > limit) {
        throw RangeError(fmt::format("[Texture] {} is {}x{} pixels; this GPU takes 1 to {} a side", name, nativeWidth(),
                                     nativeHeight(), limit));
    }
    const GLint wrap = _repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    // Storage made this way has a fixed size and undefined content, so whoever allocates must fill
    // it.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, static_cast<GLsizei>(nativeWidth()),
                   static_cast<GLsizei>(nativeHeight()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::holdPixels(const Bitmap& bitmap, std::string_view name) {
    allocatePixels(name);
    upload(bitmap);
    // Must follow upload(), which clears the flag.
    _opaque = bitmap.opaque();
}

void Texture::uploadRows(const Bitmap& rows, int first, int count, int to) {
    if (handle() == 0 || count <= 0) return;
    if (_root || rows.width() != nativeWidth() || first < 0 || first + count > rows.height() || to < 0 ||
        to + count > nativeHeight()) {
        throw RangeError("[Texture] the rows are not rows of this texture");
    }
    // Only now, with the rows checked, is the batch broken; its waiting quads still need the old
    // pixels.
    flushPendingQuads();
    glBindTexture(GL_TEXTURE_2D, handle());
    // The source pointer skips whole rows: with `first` 2 and a width of 256, it starts 512 pixels
    // in.
    glTexSubImage2D(
        GL_TEXTURE_2D, 0, 0, to, rows.width(), count, GL_RGBA, GL_UNSIGNED_BYTE,
        rows.pixels().subspan(static_cast<std::size_t>(first) * static_cast<std::size_t>(rows.width())).data());
}

unsigned Texture::handleForDrawing() const {
    // Getting its pixels changes nothing that a holder of the texture can tell.
    if (!disposed() && !root().disposed()) const_cast<Texture&>(root()).willBeDrawn();
    return handle();
}

Texture::Texture(int nativeWidth, int nativeHeight, const TextureOptions& options)
    : Texture(sizeOf(nativeWidth, nativeHeight), sizeOf(nativeWidth, nativeHeight) / options.scale, options.repeat) {
    allocatePixels(options.name);
    // Clearing row by row takes one row of main memory instead of a second copy of the whole
    // picture.
    const Bitmap blankRow(nativeWidth, 1);
    for (int y = 0; y < nativeHeight; ++y) upload(blankRow, 0, y);
}

// A region of a region points straight at the topmost root, so handle() needs a single step. Its
// corners go through the parent's own mapping: x 50 and width 25 in a root 100 points wide give
// 0.5 to 0.75 in root coordinates, and pixels 100 to 150 at 2 pixels per point.
Texture::Texture(Texture& parent, const Rectangle& region)
    : _root(&parent.root()), _size{region.width, region.height}, _opaque(parent._opaque) {
    const Point corner = parent.toRoot({region.x / parent.width(), region.y / parent.height()});
    const Point opposite = parent.toRoot({region.right() / parent.width(), region.bottom() / parent.height()});
    _uv = {corner.x, corner.y, opposite.x - corner.x, opposite.y - corner.y};
    const Point density{parent.nativeWidth() / parent.width(), parent.nativeHeight() / parent.height()};
    _pixels = {parent._pixels.x + region.x * density.x, parent._pixels.y + region.y * density.y,
               region.width * density.x, region.height * density.y};
}

void Texture::upload(const Bitmap& bitmap, int x, int y) {
    if (handle() == 0 || bitmap.empty()) return;
    // From here on, x and y count from the root's corner, since that is the texture OpenGL knows.
    // A region's corner can fall between pixels, hence the rounding.
    x += static_cast<int>(std::lround(_pixels.x));
    y += static_cast<int>(std::lround(_pixels.y));
    if (x < 0 || y < 0 || x + bitmap.width() > root().nativeWidth() || y + bitmap.height() > root().nativeHeight()) {
        throw RangeError("[Texture] the upload reaches outside the texture");
    }
    flushPendingQuads();
    // The new pixels may be transparent, and drawing without blending would then show them
    // wrongly.
    _opaque = root()._opaque = false;
    glBindTexture(GL_TEXTURE_2D, handle());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels().data());
}

void Texture::onDispose() {
    releasePixels();
}

void Texture::releasePixels() {
    // Also the way out for a region, whose own name stays 0, so disposing it leaves the root's
    // pixels alone.
    if (_handle == 0) return;
    flushPendingQuads();
    glDeleteTextures(1, &_handle);
    // Makes a second call harmless and lets handle() report that there are no pixels.
    _handle = 0;
}

}  // namespace trx
