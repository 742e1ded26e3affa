/*
 * Gives a texture a framebuffer so that display objects can be drawn into it and its pixels read
 * back. Each drawing, clearing or reading opens a short renderer pass over the whole texture, and
 * that pass asks framebuffer() for its target. A deferred texture therefore takes its memory
 * inside the first such pass, unless takePixelsAhead() did so earlier.
 */
#include "platform/display/RenderTexture.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"

#include <GLES3/gl3.h>

#include <algorithm>

namespace trx {

namespace {

// A size of 0.3 pixels rounds to 0 and becomes 1, so no side is ever empty.
double wholePixels(double pixels) {
    return std::max(1.0, roundHalfUp(pixels));
}

// The returned pass lasts until the caller's statement ends, then restores the outer target and
// state.
Renderer::Pass passOver(const RenderTexture& texture) {
    return {Renderer::getInstance(), texture, {0, 0, texture.width(), texture.height()}};
}

}  // namespace

Ref<RenderTexture> RenderTexture::ofStage(double scale) {
    const Stage& stage = Stage::getInstance();
    return make<RenderTexture>(Point{static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())},
                               Point{stage.viewport().width, stage.viewport().height} * scale);
}

Ref<RenderTexture> RenderTexture::ofStageWhenDrawnInto() {
    const Stage& stage = Stage::getInstance();
    return make<RenderTexture>(Point{static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())},
                               Point{stage.viewport().width, stage.viewport().height}, Later{});
}

RenderTexture::RenderTexture(double width, double height, double pixelsPerPoint)
    : RenderTexture({width, height}, Point{width, height} * pixelsPerPoint) {}

RenderTexture::RenderTexture(Point size, Point nativeSize)
    : Texture(Point{wholePixels(nativeSize.x), wholePixels(nativeSize.y)}, size, false) {
    allocatePixels("a render texture");
}

RenderTexture::RenderTexture(Point size, Point nativeSize, Later)
    : Texture(Point{wholePixels(nativeSize.x), wholePixels(nativeSize.y)}, size, false), _later(true) {}

void RenderTexture::construct() {
    if (!_later) takePixels();
}

unsigned RenderTexture::framebuffer() const {
    // Taking its memory changes nothing that a holder of the texture can tell.
    if (_framebuffer == 0 && !disposed()) const_cast<RenderTexture&>(*this).takePixels();
    return _framebuffer;
}

bool RenderTexture::takePixelsAhead() {
    if (_framebuffer != 0 || disposed()) return false;
    takePixels();
    return true;
}

void RenderTexture::takePixels() {
    if (handle() == 0) allocatePixels("a render texture");
    GLint previous = 0;
    // The pass in clear() first flushes quads still pending for the outer target, which must be
    // bound again by then.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle(), 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // Comes after _framebuffer is set: the pass calls framebuffer() again, and a zero there would
    // recurse.
    clear();
}

void RenderTexture::clear(Color color, double alpha) {
    passOver(*this).clear(color, alpha);
}

void RenderTexture::draw(DisplayObject& object, const Matrix& matrix, double alpha) {
    passOver(*this).draw(object, matrix, alpha);
}

Bitmap RenderTexture::toBitmap() {
    return passOver(*this).readPixels();
}

void RenderTexture::onDispose() {
    // OpenGL ignores a zero name, so a texture that never took its memory passes through here too.
    glDeleteFramebuffers(1, &_framebuffer);
    _framebuffer = 0;
    Texture::onDispose();
}

}  // namespace trx
