/*
 * Draws a textured quad and refuses a null texture wherever one comes in, so the other methods use
 * it unchecked.
 */
#include "platform/display/Image.hpp"

#include "platform/core/Errors.hpp"
#include "platform/display/Renderer.hpp"

namespace trx {

namespace {
Ref<Texture> required(Ref<Texture> texture) {
    if (!texture) throw ArgumentError("[Image] the texture is null");
    return texture;
}
}  // namespace

Image::Image(Ref<Texture> texture)
    : Quad(0, 0), _texture(required(std::move(texture))), _texCoords(Renderer::wholeTexture) {
    readjustSize();
}

void Image::setTexture(Ref<Texture> texture) {
    _texture = required(std::move(texture));
}

void Image::readjustSize() {
    resize(_texture->width(), _texture->height());
}

void Image::render(Renderer& renderer) {
    if (!_texture->repeats()) {
        // Assumes corner 0 and corner 3 are diagonal opposites. The factors are texture pixels per
        // unit of length: 200 pixels across a width of 100 give 2.
        const Point size = _corners[3] - _corners[0];
        renderer.snapToPixel(_corners[0], {_texture->nativeWidth() / size.x, _texture->nativeHeight() / size.y});
    }
    renderer.drawQuad(_corners, _texture, _texCoords, _tints);
}

}  // namespace trx
