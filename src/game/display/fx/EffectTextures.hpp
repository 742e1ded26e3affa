#pragma once

#include "platform/core/Object.hpp"

#include <string>
#include <vector>

namespace trx {

class Texture;

/// Interchangeable pictures for one kind of particle.
class TextureSet {
public:
    explicit TextureSet(const std::vector<std::string>& names);

    Texture* at(int index) const { return _textures.at(static_cast<std::size_t>(index)); }
    /// Null if the set is empty.
    Texture* random() const;

private:
    std::vector<Ref<Texture>> _textures;
};

/// The effects' pictures that are the same on every track, looked up once.
struct EffectTextures {
    static const EffectTextures& getInstance();

    EffectTextures();

    TextureSet stones;
    TextureSet fire;
    TextureSet smoke;
    TextureSet smallFire;
    Ref<Texture> bigFlare;
    Ref<Texture> extraFlare;
};

}  // namespace trx
