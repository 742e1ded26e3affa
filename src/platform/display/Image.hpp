#pragma once

#include "platform/display/Quad.hpp"
#include "platform/display/Texture.hpp"

namespace trx {

/// A textured quad. Shown upright at its texture's own resolution, it is moved onto whole pixels to stay crisp.
class Image : public Quad {
public:
    /// As large as the texture. Throws an ArgumentError for none.
    explicit Image(Ref<Texture> texture);

    Texture* texture() const { return _texture; }
    /// The image keeps its size. Throws an ArgumentError for none.
    virtual void setTexture(Ref<Texture> texture);
    /// Takes the texture's size.
    void readjustSize();

    /// One per corner, 0 to 1 across the texture; a repeating texture takes any number.
    const std::array<Point, 4>& texCoords() const { return _texCoords; }
    void setTexCoords(const std::array<Point, 4>& texCoords) { _texCoords = texCoords; }

    void render(Renderer& renderer) override;

private:
    Ref<Texture> _texture;
    std::array<Point, 4> _texCoords;
};

}  // namespace trx
