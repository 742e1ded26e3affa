#pragma once

#include "platform/text/AlphaMask.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trx {

/// One font file. Its measures are in ems; y grows downwards from the baseline.
class FontFace {
public:
    struct ShapedGlyph {
        unsigned id = 0;
        std::size_t character = 0;  ///< the index of the character that it stands for
        double advance = 0;
        double offsetX = 0;
        double offsetY = 0;
    };

    /// Throws an IOError that names the file.
    explicit FontFace(const std::string& path);
    ~FontFace();

    double ascent() const;
    double descent() const;
    bool has(char32_t character) const;

    /// Kerned glyphs, left to right.
    std::vector<ShapedGlyph> shape(std::u32string_view characters) const;

    /// A glyph at `size` pixels to the em, relative to its origin, moved right by `shift` and fattened by `outline`
    /// pixels all round. Unhinted, so that text keeps its proportions at every scale.
    AlphaMask rasterize(unsigned glyph, double size, double shift, double outline) const;

private:
    struct Native;

    std::unique_ptr<Native> _native;
};

}  // namespace trx
