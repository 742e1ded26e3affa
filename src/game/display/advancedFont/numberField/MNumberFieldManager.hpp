#pragma once

#include "platform/core/Object.hpp"
#include "platform/text/TextFilter.hpp"

#include <map>
#include <string>

namespace trx {

class AnimatedNumberDisplay;
class ShortenedNumberDisplay;
class TextureAtlas;

/// Makes number displays over one glyph atlas per font, size and colour. An atlas keeps the filters it was built with.
class MNumberFieldManager {
public:
    Ref<ShortenedNumberDisplay> createNewNumberDisplay(int maxDigits, int registration, const std::string& fontName,
                                                       int size, Color fontColorTop = 0xFFFFFF,
                                                       const TextFilters& filters = {});
    Ref<AnimatedNumberDisplay> createNewAnimatedNumberDisplay(const std::string& fontName, int size,
                                                              Color fontColorTop = 0xFFFFFF,
                                                              const TextFilters& filters = {});

    static std::string getAtlasName(const std::string& fontName, int size, Color fontColorTop);
    /// Null for one that has not been built.
    TextureAtlas* getAtlas(const std::string& name) const;
    /// Does nothing if the name is taken.
    void addAtlasName(const std::string& name, Ref<TextureAtlas> atlas);
    void _disposeTextures();

private:
    TextureAtlas* atlasFor(const std::string& fontName, int size, Color color, const TextFilters& filters);

    std::map<std::string, Ref<TextureAtlas>> _atlases;
};

}  // namespace trx
