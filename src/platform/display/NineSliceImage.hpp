#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"

namespace trx {

/// A texture and the part of it, in its points, that stretches.
struct NineSlice {
    Ref<Texture> texture;
    Rectangle center;
};

/// A frame of any size: the corners keep theirs, the edges and the centre stretch. Writing its width or height
/// resizes it and leaves the scale alone.
class NineSliceImage : public DisplayObject {
public:
    /// As large as the texture. Throws an ArgumentError for none.
    explicit NineSliceImage(NineSlice slices);

    void setWidth(double width) override;
    void setHeight(double height) override;
    /// How large the corners are drawn, relative to the texture.
    void setTextureScale(double scale) { _textureScale = scale; }
    Color color() const { return _color; }
    void setColor(Color tint) { _color = tint; }

    const NineSlice& slices() const { return _slices; }
    /// Whether a box, in this frame's coordinates, lies within it clear of its rim and corners, as its texture
    /// declares them (scaled as the corners are drawn). A frame that declares none keeps the whole of itself free.
    bool keepsFree(const Rectangle& box) const;

    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.boundsOf({0, 0, _size.x, _size.y}); }
    void render(Renderer& renderer) override;

private:
    NineSlice _slices;
    Point _size;
    double _textureScale = 1;
    Color _color = 0xFFFFFF;
};

}  // namespace trx
