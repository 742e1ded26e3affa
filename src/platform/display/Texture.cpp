#include "platform/display/Texture.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/Renderer.hpp"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>

namespace trx {

namespace {

/// Quads that wait in the batch must reach the GPU before a texture of theirs changes.
void flushPendingQuads() {
    if (auto* renderer = existingSingleton<Renderer>()) renderer->flush();
}

Point sizeInPoints(int nativeWidth, int nativeHeight, double scale) {
    return {nativeWidth / scale, nativeHeight / scale};
}

}  // namespace

Ref<Texture> Texture::fromBitmap(const Bitmap& bitmap, const TextureOptions& options) {
    Ref<Texture> texture(new Texture(bitmap.width(), bitmap.height(),
                                     sizeInPoints(bitmap.width(), bitmap.height(), options.scale), options));
    texture->upload(bitmap);
    texture->_opaque = bitmap.opaque();
    return texture;
}

Ref<Texture> Texture::fromColor(double width, double height, Color color, double alpha) {
    Ref<Texture> texture = fromBitmap(Bitmap(1, 1, Pixel::of(color, alpha)));
    texture->_size = {width, height};
    return texture;
}

Texture::Texture(int nativeWidth, int nativeHeight, Point size, const TextureOptions& options)
    : _pixels{0, 0, static_cast<double>(nativeWidth), static_cast<double>(nativeHeight)},
      _size(size),
      _repeats(options.repeat) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (limit == 0) throw StateError("[Texture] there is no graphics context");
    if (std::min(nativeWidth, nativeHeight) < 1 || std::max(nativeWidth, nativeHeight) > limit) {
        throw RangeError(fmt::format("[Texture] {} is {}x{} pixels; this GPU takes 1 to {} a side", options.name,
                                     nativeWidth, nativeHeight, limit));
    }
    const GLint wrap = _repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, nativeWidth, nativeHeight);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

Texture::Texture(int nativeWidth, int nativeHeight, const TextureOptions& options)
    : Texture(nativeWidth, nativeHeight, sizeInPoints(nativeWidth, nativeHeight, options.scale), options) {
    upload(Bitmap(nativeWidth, nativeHeight));
}

Texture::Texture(Texture& parent, const Rectangle& region)
    : _opaque(parent._opaque), _root(&parent.root()), _size{region.width, region.height} {
    const Point corner = parent.toRoot({region.x / parent.width(), region.y / parent.height()});
    const Point opposite = parent.toRoot({region.right() / parent.width(), region.bottom() / parent.height()});
    _uv = {corner.x, corner.y, opposite.x - corner.x, opposite.y - corner.y};
    const Point density{parent.nativeWidth() / parent.width(), parent.nativeHeight() / parent.height()};
    _pixels = {parent._pixels.x + region.x * density.x, parent._pixels.y + region.y * density.y,
               region.width * density.x, region.height * density.y};
}

void Texture::upload(const Bitmap& bitmap, int x, int y) {
    if (handle() == 0 || bitmap.empty()) return;
    x += static_cast<int>(std::lround(_pixels.x));
    y += static_cast<int>(std::lround(_pixels.y));
    if (x < 0 || y < 0 || x + bitmap.width() > root().nativeWidth() || y + bitmap.height() > root().nativeHeight()) {
        throw RangeError("[Texture] the upload reaches outside the texture");
    }
    flushPendingQuads();
    _opaque = root()._opaque = false;
    glBindTexture(GL_TEXTURE_2D, handle());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels().data());
}

void Texture::onDispose() {
    if (_handle == 0) return;
    flushPendingQuads();
    glDeleteTextures(1, &_handle);
    _handle = 0;
}

}  // namespace trx
