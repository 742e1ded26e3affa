/*
 * Blurs a picture in two directions, first along x and then along y, each by a series of shader
 * passes over the previous result. A glow adds a last pass that turns the blurred alpha into a
 * single colour. Programs are fetched by name, and their uniforms are set just before each pass.
 */
#include "platform/display/BlurFilter.hpp"

#include "platform/display/RenderTexture.hpp"
#include "platform/display/ShaderProgram.hpp"

#include <algorithm>

namespace trx {

namespace {

// Five samples, placed between texels so that they weigh nine: a Gaussian of deviation 1.75 `stride`s.
constexpr double deviationPerStride = 1.75;
constexpr const char* blurSource = R"(
    uniform vec2 stride;
    void main() {
        result = 0.2270 * texture(image, uv)
               + 0.3162 * (texture(image, uv + 1.3846 * stride) + texture(image, uv - 1.3846 * stride))
               + 0.0703 * (texture(image, uv + 3.2308 * stride) + texture(image, uv - 3.2308 * stride));
    })";

// Doubling the alpha thickens the glow: from a blurred alpha of 0.5 upwards it has its full
// colour. `color` comes premultiplied, so scaling all four channels keeps it so.
constexpr const char* glowSource = R"(
    uniform vec4 color;
    void main() { result = color * min(2.0 * texture(image, uv).a, 1.0); })";

}  // namespace

Ref<BlurFilter> BlurFilter::glow(Color color, double alpha, double blur, double resolution) {
    Ref<BlurFilter> filter = make<BlurFilter>(blur, blur, resolution);
    filter->_glow = {color, alpha};
    return filter;
}

ShaderProgram& BlurFilter::prepareProgram() {
    return ShaderProgram::forPictures("blur", blurSource);
}

BlurFilter::BlurFilter(double blurX, double blurY, double resolution) : _blur{blurX, blurY} {
    setResolution(resolution);
}

void BlurFilter::process(Renderer& renderer) {
    // The size of one texel in texture coordinates, where the whole picture spans 0 to 1.
    const Point texel{1 / picture().nativeWidth(), 1 / picture().nativeHeight()};
    // Dividing by the texel size last turns the deviation into texels, the unit that blurAlong()
    // counts in.
    blurAlong(renderer, {texel.x, 0}, _blur.x / resolution() / area().width / texel.x);
    blurAlong(renderer, {0, texel.y}, _blur.y / resolution() / area().height / texel.y);
    if (!_glow) return;

    const Pixel color = Pixel::of(_glow->color, _glow->alpha);
    ShaderProgram& program = ShaderProgram::forPictures("glow", glowSource);
    program.setUniform("color", {color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0});
    runPass(renderer, program);
}

void BlurFilter::blurAlong(Renderer& renderer, Point texel, double deviation) {
    ShaderProgram& program = ShaderProgram::forPictures("blur", blurSource);
    // Variances add up. Each pass may stride twice as far as the one before without leaving gaps.
    double variance = std::pow(deviation / deviationPerStride, 2);
    // A deviation of 7 gives a variance of 16: strides of 1 and 2 leave 11, and a third of about
    // 3.32 uses that up. A variance of 0.01 or less runs no pass, and the limit of 64 allows seven
    // at most, which caps the deviation near 129 texels.
    for (double longest = 1; variance > 0.01 && longest <= 64; longest *= 2) {
        const double stride = std::min(longest, std::sqrt(variance));
        variance -= stride * stride;
        program.setUniform("stride", {texel.x * stride, texel.y * stride});
        runPass(renderer, program);
    }
}

}  // namespace trx
