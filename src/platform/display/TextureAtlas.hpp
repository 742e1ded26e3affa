#pragma once

#include "platform/display/Texture.hpp"

#include <map>
#include <string>
#include <vector>

namespace trx {

/// Named regions of one texture.
class TextureAtlas : public Object {
public:
    explicit TextureAtlas(Ref<Texture> texture) : _texture(std::move(texture)) {}

    /// Adds the regions of a description: `{"frames": {"name": {"x": 0, "y": 0, "w": 8, "h": 8}}}`, in pixels.
    /// Throws an IOError that names `fileName` if it is malformed or a region lies outside the texture.
    void addRegions(std::string_view description, std::string_view fileName);
    /// `region` is in points.
    void addRegion(std::string name, const Rectangle& region);

    Texture& texture() const { return *_texture; }
    /// Null for an unknown name.
    Texture* getTexture(std::string_view name) const;
    /// Those whose names begin with `prefix`, in the order of their names.
    std::vector<Ref<Texture>> getTextures(std::string_view prefix) const;
    const std::map<std::string, Ref<Texture>, std::less<>>& regions() const { return _regions; }

private:
    Ref<Texture> _texture;
    std::map<std::string, Ref<Texture>, std::less<>> _regions;
};

}  // namespace trx
