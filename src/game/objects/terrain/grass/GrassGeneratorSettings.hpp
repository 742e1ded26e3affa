#pragma once

#include "platform/core/Object.hpp"

#include <memory>
#include <vector>

namespace trx {

class Texture;

/// The blades that one kind of grass is made of. They are picked by index, so their order shapes the layout.
class GrassGeneratorSettings {
public:
    /// For one of GrassGeneratorIDs; null for an id without blades. Textures that are not loaded are left out.
    static std::shared_ptr<const GrassGeneratorSettings> getCachedSettings(int id);

    /// Appends a texture unless the list has it. False if it is of another atlas than those before it.
    static bool addFromSameAtlas(std::vector<Ref<Texture>>& textures, Texture& texture);

    /// All grass is drawn in one call, so a texture of another atlas is an ArgumentError.
    void addGrassTexture(Texture& texture);

    int generatorID = 0;
    std::vector<Ref<Texture>> textures;
};

}  // namespace trx
