#include "platform/display/Renderer.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/BlurFilter.hpp"
#include "platform/display/CommonDrawStates.hpp"
#include "platform/display/Filter.hpp"
#include "platform/display/Mesh.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/ShaderProgram.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/runtime/Runtime.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>

namespace trx {

namespace {

constexpr Pixel white{255, 255, 255, 255};

/// From `area` to clip space. The window's first row is its bottom one, a texture's its top one.
Matrix clipMatrix(const Rectangle& area, bool isWindow) {
    const Point center = area.center();
    return Matrix::scaling(2 / area.width, (isWindow ? -2 : 2) / area.height) *
           Matrix::translation(-center.x, -center.y);
}

/// Whether all four corners lie beyond one edge of the target. So does a corner that is not a number.
bool outOfSight(const std::array<Point3, 4>& corners) {
    unsigned beyondAll = 0b1111;
    for (const Point3& p : corners) {
        if (!std::isfinite(p.x + p.y)) return true;
        beyondAll &= (p.x < -p.z ? 1U : 0U) | (p.x > p.z ? 2U : 0U) | (p.y < -p.z ? 4U : 0U) | (p.y > p.z ? 8U : 0U);
    }
    return beyondAll != 0;
}

TextureShape shapeOf(const Texture& texture) {
    const Texture& root = texture.root();
    return TextureShape::of(root.nativeWidth(), root.nativeHeight(), root.repeats());
}

Pixel faded(Pixel tint, double alpha) {
    if (alpha >= 1) return tint;
    const auto fade = [alpha](std::uint8_t channel) { return static_cast<std::uint8_t>(std::lrint(channel * alpha)); };
    return {fade(tint.r), fade(tint.g), fade(tint.b), fade(tint.a)};
}

}  // namespace

/// The states still to prepare, and what they draw with and into: textures of a few pixels, of each shape.
struct Renderer::Preparation {
    std::deque<DrawState> states;
    std::map<TextureShape, Ref<Texture>> textures;
    Ref<RenderTexture> target;
};

Renderer& Renderer::getInstance() {
    return singleton<Renderer>();
}

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

void Renderer::prepareCommonPrograms() {
    _batch.prepareCommonPrograms();
    BlurFilter::prepareProgram();
}

void Renderer::prepareDrawStates(std::vector<DrawState> states) {
    if (states.empty()) return _preparation.reset();
    _preparation = std::make_unique<Preparation>();
    _preparation->states.assign(states.begin(), states.end());
}

void Renderer::prepareCommonDrawStates() {
    const Runtime* runtime = Runtime::current();
    if (runtime && !runtime->options().headless) prepareDrawStates(commonDrawStates());
}

std::vector<DrawState> Renderer::commonDrawStates() {
    const Rectangle& viewport = Stage::getInstance().viewport();
    return trx::commonDrawStates(_batch, {static_cast<int>(viewport.width), static_cast<int>(viewport.height)});
}

void Renderer::prepareQueuedDrawStates(double milliseconds) {
    if (!_preparation) return;
    flush();
    Preparation& preparation = *_preparation;
    // Its textures are never shown, so making them changes no picture.
    const std::uint64_t contentChanges = _contentChanges;
    unsigned bound = _target.framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
    const auto start = std::chrono::steady_clock::now();
    const auto spent = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    do {
        const DrawState state = preparation.states.front();
        preparation.states.pop_front();
        unsigned texture = 0;
        if (state.sampled) {
            Ref<Texture>& shaped = preparation.textures[*state.sampled];
            if (!shaped) {
                const Bitmap pixels(state.sampled->powerOfTwoWidth ? 4 : 3, state.sampled->powerOfTwoHeight ? 4 : 3);
                shaped = Texture::fromBitmap(pixels, {.repeat = state.sampled->repeats, .name = "a shape to prepare"});
            }
            texture = shaped->handle();
        }
        if (state.intoTexture && !preparation.target) {
            preparation.target = make<RenderTexture>(4, 4, 1);
            bound = _target.framebuffer;  // its clearing was a pass of its own
        }
        const unsigned framebuffer = state.intoTexture ? preparation.target->framebuffer() : 0;
        if (framebuffer != bound) {  // as between passes, which keeps the driver to one scene
            glFlush();
            _batch.waitBeforeDrawing();
            glBindFramebuffer(GL_FRAMEBUFFER, bound = framebuffer);
        }
        _batch.prepare(state, texture);
    } while (!preparation.states.empty() && spent() < milliseconds);
    _contentChanges = contentChanges;
    glBindFramebuffer(GL_FRAMEBUFFER, _target.framebuffer);
    glFlush();
    _batch.waitBeforeDrawing();
    if (preparation.states.empty()) _preparation.reset();
}

void Renderer::draw(DisplayObject& object) {
    if (object.visible() && object.alpha() > 0) drawUnconditionally(object);
}

void Renderer::drawUnconditionally(DisplayObject& object) {
    const State outer = _state;
    object.applyTransform(*this);
    _state.alpha *= object.alpha();
    if (object.blendMode() != BlendMode::Auto) _state.settings.blendMode = object.blendMode();
    if (Filter* filter = object.filter(); filter && !filter->disposed()) {
        filter->render(object, *this);
    } else {
        object.render(*this);
    }
    _state = outer;
}

Point3 Renderer::project(Point local) const {
    const Point flat = _state.transform * local;
    if (!_state.plane) {
        const Point clip = _target.toClip * flat;
        return {clip.x, clip.y, 1};
    }
    // Seen from the eye, a point at depth z is nearer to the stage's centre by the factor w.
    const Point3 point = *_state.plane * Point3{flat.x, flat.y, 0};
    const double w = 1 - point.z / _eye.z;
    const Point scaled{point.x + _eye.x * (w - 1), point.y + _eye.y * (w - 1)};
    const Matrix& m = _target.toClip;
    return {m.a * scaled.x + m.tx * w, m.d * scaled.y + m.ty * w, w};
}

void Renderer::drawQuad(const Corners& corners, const Texture* texture, const Corners& texCoords, const Tints& tints) {
    if (_state.culled) return;
    const std::array projected{project(corners[0]), project(corners[1]), project(corners[2]), project(corners[3])};
    if (outOfSight(projected) || (texture && texture->handleForDrawing() == 0)) return;

    // Whole repeats change nothing, and would cost a float its precision.
    const Point repeats =
        texture && texture->repeats() ? Point{std::floor(texCoords[0].x), std::floor(texCoords[0].y)} : Point{};
    // Premultiplied colours that cover nothing are added, so glows share a batch with ordinary pictures.
    DrawSettings settings = _state.settings;
    settings.texture = texture ? texture->handle() : 0;
    if (texture) settings.shape = shapeOf(*texture);
    const bool addsByTint = settings.blendMode == BlendMode::Add && !settings.colorMatrix;
    if (addsByTint) settings.blendMode = BlendMode::Normal;

    QuadBatch::Vertices vertices;
    QuadBatch::Traits traits{.opaque = !texture || texture->opaque(), .untinted = true};
    for (std::size_t i = 0; i < 4; ++i) {
        const Point uv = texture ? texture->toRoot(texCoords[i] - repeats) : Point{};
        Pixel tint = faded(tints[i], _state.alpha);
        if (addsByTint) tint.a = 0;
        vertices[i] = {static_cast<float>(projected[i].x), static_cast<float>(projected[i].y),
                       static_cast<float>(projected[i].z), static_cast<float>(uv.x),
                       static_cast<float>(uv.y),           tint};
        traits = {traits.opaque && tint.a == 255, traits.untinted && tint == white};
    }
    _batch.add(vertices, settings, traits);
}

void Renderer::drawTexture(const Texture& texture, const Rectangle& rectangle, Pixel tint) {
    drawQuad(cornersOf(rectangle), &texture, wholeTexture, {tint, tint, tint, tint});
}

void Renderer::drawMesh(const Mesh& mesh, ShaderProgram& program, const Texture* texture, int triangles) {
    if (_state.culled || triangles <= 0 || mesh.handle() == 0) return;
    flush();
    // Set in a muted walk too, so that they are part of its fingerprint as of any other.
    const Point3 origin = project({});
    const Point3 x = project({1, 0}) - origin;
    const Point3 y = project({0, 1}) - origin;
    program.setUniform("transform", {x.x, x.y, x.z, y.x, y.y, y.z, origin.x, origin.y, origin.z});
    program.setUniform("alpha", {_state.alpha});
    DrawSettings settings = _state.settings;
    settings.texture = texture ? texture->handleForDrawing() : 0;
    if (texture) settings.shape = shapeOf(*texture);
    settings.program = &program;
    _batch.drawVertexArray(mesh.handle(), triangles * 3, settings);
}

void Renderer::transformBy(const Matrix3D& matrix) {
    _state.plane = _state.plane.value_or(Matrix3D{}) * Matrix3D::of(_state.transform) * matrix;
    _state.transform = {};
    updateCulling();
}

void Renderer::cullBackFaces() {
    _state.cullBackFaces = true;
    updateCulling();
}

void Renderer::updateCulling() {
    _state.culled = _state.cullBackFaces && _state.plane && !(_state.plane->solve(_eye).z < 0);
}

void Renderer::snapToPixel(Point corner, Point texelsPerPoint) {
    Matrix& m = _state.transform;
    if (_state.plane || m.b != 0 || m.c != 0) return;
    const Point density{_target.viewport.width / _target.area.width, _target.viewport.height / _target.area.height};
    const auto matches = [](double pixels, double texels) {
        return std::abs(std::abs(pixels) - texels) < 0.002 * texels;
    };
    if (!matches(m.a * density.x, texelsPerPoint.x) || !matches(m.d * density.y, texelsPerPoint.y)) return;

    const Point place = m * corner - Point{_target.area.x, _target.area.y};
    m.tx += std::floor(place.x * density.x + 0.5) / density.x - place.x;
    m.ty += std::floor(place.y * density.y + 0.5) / density.y - place.y;
}

void Renderer::clipTo(const Rectangle& rectangle) {
    const Rectangle& viewport = _target.viewport;
    std::optional<Rectangle> pixels;
    for (const Point corner : cornersOf(rectangle)) {
        const Point3 clip = project(corner);
        if (!(clip.z > 0) || !std::isfinite(clip.x + clip.y)) return;  // it reaches behind the eye
        const Rectangle pixel{std::round(viewport.x + (clip.x / clip.z + 1) / 2 * viewport.width),
                              std::round(viewport.y + (clip.y / clip.z + 1) / 2 * viewport.height), 0, 0};
        pixels = pixels.value_or(pixel).united(pixel);
    }
    _state.settings.scissor = _state.settings.scissor.intersected(*pixels);
}

void Renderer::setColorMatrix(const ColorMatrix& matrix) {
    if (_colorMatricesUsed == _colorMatrices.size()) _colorMatrices.emplace_back();
    _state.settings.colorMatrix = &(_colorMatrices[_colorMatricesUsed++] = matrix);
}

std::optional<Rectangle> Renderer::visibleArea() const {
    return _state.plane ? std::nullopt : std::optional(_target.area);
}

void Renderer::finish() {
    flush();
    glFinish();
}

std::uint64_t Renderer::fingerprint(const std::function<void()>& draw, bool probe, bool again) {
    _batch.flush();
    _batch.startFingerprint();
    _fingerprinting = true;
    _probing = probe;
    _walkedAgain = again;
    const auto stop = [this] {
        _fingerprinting = _probing = _walkedAgain = false;
        _batch.stopFingerprint();
    };
    try {
        draw();
    } catch (...) {
        stop();
        throw;
    }
    _batch.flush();
    _batch.mix(static_cast<double>(_contentChanges));
    stop();
    return _batch.fingerprint();
}

void Renderer::noteUniform(std::span<const float> values) {
    if (!_fingerprinting) return noteContentChange();
    _batch.mix(std::as_bytes(values));
}

void Renderer::setTarget(const Target& target) {
    flush();
    // The software renderer, rasterizing on threads of its own, starts a further scene when a pass begins while the
    // last one is still being drawn, and lets go of the textures that a scene drew only when it takes that scene up
    // again, always the first free one. The spare scenes of a burst of passes into textures (a screen change, a blur
    // coming on) held deleted textures, such as the garage's picture and its frozen screenshot, until the context
    // ended. So the work so far goes to the driver now, and the next pass's first draw waits for it to be done, which
    // keeps the driver to one scene; what the game does before that draw, such as building a screen, overlaps it.
    if (target.framebuffer != _target.framebuffer) {
        glFlush();
        _batch.waitBeforeDrawing();
    }
    _target = target;
    _batch.setIntoTexture(!target.isWindow);
    _batch.setMuted(target.isWindow && (_probing || !FrameLoop::getInstance().frameIsShown()));
    for (const double value : {static_cast<double>(target.framebuffer), target.viewport.x, target.viewport.y,
                               target.viewport.width, target.viewport.height}) {
        _batch.mix(value);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    if (target.viewport.empty()) {  // the outermost pass is over
        _colorMatricesUsed = 0;
        return;
    }
    glViewport(static_cast<GLint>(target.viewport.x), static_cast<GLint>(target.viewport.y),
               static_cast<GLsizei>(target.viewport.width), static_cast<GLsizei>(target.viewport.height));
    glEnable(GL_SCISSOR_TEST);
}

Renderer::Pass::Pass(Renderer& renderer, const RenderTexture& texture, const Rectangle& area)
    : Pass(renderer, {texture.framebuffer(),
                      {0, 0, texture.nativeWidth(), texture.nativeHeight()},
                      area,
                      clipMatrix(area, false),
                      false}) {
    if (!renderer._fingerprinting) renderer.noteContentChange();  // what it draws is hashed only inside one
}

Renderer::Pass::Pass(Renderer& renderer, const Rectangle& viewport, const Rectangle& area)
    : Pass(renderer, {0, viewport, area, clipMatrix(area, true), true}) {}

Renderer::Pass::Pass(Renderer& renderer, const Target& target)
    : _renderer(renderer), _outerTarget(renderer._target), _outerState(renderer._state) {
    renderer.setTarget(target);
    renderer._state = {};
    renderer._state.settings.scissor = target.viewport;
    renderer._eye = Stage::getInstance().eye();
}

Renderer::Pass::~Pass() {
    guarded([this] { _renderer.setTarget(_outerTarget); });
    _renderer._state = _outerState;
}

void Renderer::Pass::clear(Color color, double alpha) {
    _renderer.flush();
    _renderer._batch.mix(static_cast<double>(color));
    _renderer._batch.mix(alpha);
    if (_renderer._batch.muted()) return;
    _renderer._batch.waitIfAsked();
    const Rectangle& viewport = _renderer._target.viewport;
    const Pixel pixel = Pixel::of(color, alpha);
    glScissor(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
              static_cast<GLsizei>(viewport.height));
    glClearColor(pixel.r / 255.F, pixel.g / 255.F, pixel.b / 255.F, pixel.a / 255.F);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::Pass::draw(DisplayObject& object, const Matrix& matrix, double alpha) {
    _renderer._state.transform = matrix;
    _renderer._state.alpha = std::clamp(alpha, 0.0, 1.0);
    _renderer.drawUnconditionally(object);
}

void Renderer::Pass::fill(ShaderProgram& program, const Texture& source) {
    const DrawSettings outer = _renderer._state.settings;
    _renderer._state.settings.program = &program;
    _renderer._state.settings.blendMode = BlendMode::None;
    _renderer.drawTexture(source, _renderer._target.area);
    _renderer.flush();
    _renderer._state.settings = outer;
}

Bitmap Renderer::Pass::readPixels() {
    _renderer.flush();
    const Rectangle& viewport = _renderer._target.viewport;
    Bitmap bitmap(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    glReadPixels(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), bitmap.width(), bitmap.height(),
                 GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
    return bitmap;
}

}  // namespace trx
