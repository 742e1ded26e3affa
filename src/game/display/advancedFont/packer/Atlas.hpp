#pragma once

#include "platform/core/Object.hpp"
#include "platform/text/TextFilter.hpp"
#include "platform/text/TextFormat.hpp"

#include <string_view>

namespace trx {

class Bitmap;
class RectanglePacker;
class TextureAtlas;

struct GlyphAtlasOptions {
    /// False draws in the plain face.
    bool embedded = true;
    /// Extra pixels on both sides of each glyph.
    int horizontalPadding = 0;
    int verticalPadding = 0;
    TextFilters filters;
    /// Makes each glyph's width and height even.
    bool forceMod2 = false;
    RectanglePacker* packer = nullptr;
};

/// Builds texture atlases at run time. They lie on the pages that text uses, and are null if not everything fits.
class Atlas {
public:
    /// One region per character, named by its decimal code. The format and the filters are in pixels, of which there
    /// are `atlasScaleFactor` to the point. All regions are equally high, and each holds its glyph's whole outline.
    static Ref<TextureAtlas> createFromFontWithPacker(double atlasScaleFactor, const TextFormat& format,
                                                      std::string_view chars, const GlyphAtlasOptions& options = {});

    /// Without a packer, the atlas may grow to 2048 pixels a side.
    static Ref<TextureAtlas> createFromBitmapDatas(double atlasScaleFactor, const std::vector<Bitmap>& bitmaps,
                                                   const std::vector<std::string>& ids,
                                                   RectanglePacker* packer = nullptr, int padding = 2);
};

}  // namespace trx
