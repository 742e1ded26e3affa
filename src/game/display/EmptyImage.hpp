#pragma once

#include "platform/display/Image.hpp"

namespace trx {

/// An image that always has its texture's size, and that can do without a texture.
class EmptyImage : public Image {
public:
    /// 2x2 and white; stands in for no texture.
    static Texture& DEFAULT_TEXTURE();

    explicit EmptyImage(Ref<Texture> texture = nullptr);

    void setTexture(Ref<Texture> texture) override;

    // Pivots are measured on the image as it is shown, so set them while it is unscaled.

    void pivotTopLeft() { setPivot(0, 0); }
    void pivotCenter() { pivotCustom(0.5, 0.5); }
    void pivotCenterDown() { pivotCustom(0.5, 1); }
    void pivotCustom(double regX, double regY) { setPivot(width() * regX, height() * regY); }

    /// Makes it as good as new for its next user, but for the texture.
    void _clean();

private:
    friend class PoolImages;

    bool _pooled = false;  // given back, and not taken since
};

}  // namespace trx
