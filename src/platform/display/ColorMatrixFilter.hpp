#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/display/ColorMatrix.hpp"
#include "platform/display/Filter.hpp"

namespace trx {

/// Recolours an object as it is drawn, with no extra pass. Adjustments add up until reset(); 0 changes nothing.
class ColorMatrixFilter : public Filter {
public:
    explicit ColorMatrixFilter(const ColorMatrix& matrix = {}) : _matrix(matrix) {}

    const ColorMatrix& matrix() const { return _matrix; }
    void reset() { _matrix = {}; }
    /// -1 is black, 1 is white.
    void adjustBrightness(double amount);
    /// -1 is flat grey, 1 doubles the contrast.
    void adjustContrast(double amount);
    /// -1 is shades of grey, 1 doubles the saturation.
    void adjustSaturation(double amount);
    /// At 1, shades of `color`.
    void tint(Color color, double amount);

    void render(DisplayObject& object, Renderer& renderer) override;

private:
    ColorMatrix _matrix;
};

}  // namespace trx
