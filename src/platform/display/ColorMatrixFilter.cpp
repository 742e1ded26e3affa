/*
 * Turns each adjustment into a small matrix and multiplies it in from the left, so adjustments
 * apply in the order of the calls. At drawing time the stored matrix joins the one the renderer
 * already holds, and the object then renders itself as usual.
 */
#include "platform/display/ColorMatrixFilter.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Renderer.hpp"

namespace trx {

namespace {

using Channels = std::array<double, 3>;
constexpr Channels luma{0.299, 0.587, 0.114};

/// Each channel becomes `keep` of itself, plus its share of the colour's luminance, plus `offset`.
ColorMatrix blend(double keep, const Channels& luminanceShares, double offset) {
    // Starts as the identity, which leaves the alpha row untouched.
    ColorMatrix matrix;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            matrix.values[row * 5 + column] = (row == column ? keep : 0) + luminanceShares[row] * luma[column];
        }
        matrix.values[row * 5 + 4] = offset;
    }
    return matrix;
}

}  // namespace

void ColorMatrixFilter::adjustBrightness(double amount) {
    _matrix = blend(1, {}, amount) * _matrix;
}

void ColorMatrixFilter::adjustContrast(double amount) {
    // The offset holds middle grey in place: with amount 1, 0.5 becomes 2 * 0.5 - 0.5 = 0.5.
    _matrix = blend(1 + amount, {}, -amount / 2) * _matrix;
}

void ColorMatrixFilter::adjustSaturation(double amount) {
    _matrix = blend(1 + amount, {-amount, -amount, -amount}, 0) * _matrix;
}

void ColorMatrixFilter::tint(Color color, double amount) {
    const Pixel hue = Pixel::of(color);
    const double share = amount / 255;
    _matrix = blend(1 - amount, {hue.r * share, hue.g * share, hue.b * share}, 0) * _matrix;
}

void ColorMatrixFilter::render(DisplayObject& object, Renderer& renderer) {
    // This filter's matrix acts first, then the one already set on the renderer.
    const ColorMatrix combined = renderer.colorMatrix() ? *renderer.colorMatrix() * _matrix : _matrix;
    if (combined != ColorMatrix{}) renderer.setColorMatrix(combined);
    object.render(renderer);
}

}  // namespace trx
