#pragma once

#include "platform/display/OffscreenFilter.hpp"

#include <optional>

namespace trx {

class ShaderProgram;

/// A Gaussian blur, or a glow behind the object. A strength of 1 spreads by one point, or by more as the resolution
/// falls below 1.
class BlurFilter : public OffscreenFilter {
public:
    static Ref<BlurFilter> glow(Color color, double alpha, double blur, double resolution);

    explicit BlurFilter(double blurX = 1, double blurY = 1, double resolution = 1);
    /// Makes the blur's program, which would otherwise be made at its first use.
    static ShaderProgram& prepareProgram();

    double blurX() const { return _blur.x; }
    double blurY() const { return _blur.y; }
    void setBlurX(double blur) { changeSetting(_blur.x, blur); }
    void setBlurY(double blur) { changeSetting(_blur.y, blur); }

protected:
    Point margin() const override { return _blur * (3 / resolution()); }
    void process(Renderer& renderer) override;
    bool keepsObject() const override { return _glow.has_value(); }

private:
    struct Glow {
        Color color;
        double alpha;
    };

    void blurAlong(Renderer& renderer, Point texel, double deviation);

    Point _blur;
    std::optional<Glow> _glow;
};

}  // namespace trx
