#pragma once

#include "platform/text/StyledText.hpp"

#include <limits>

namespace trx {

class FontFace;

/// A text broken into lines and placed. The top left corner of its box is (0, 0).
class TextLayout {
public:
    static constexpr double noWrap = std::numeric_limits<double>::infinity();

    struct Glyph {
        const FontFace* face = nullptr;
        unsigned id = 0;
        double size = 0;
        Color color = 0;
        Point origin;  ///< on the baseline
    };

    /// Lines break after blanks and hyphens, and within a word that is wider than `wrapWidth`. They are aligned within
    /// that width, or without one within the longest line. An empty text is one empty line.
    explicit TextLayout(const StyledText& text, double wrapWidth = noWrap);

    /// Of the longest line.
    double width() const { return _width; }
    double height() const { return _height; }
    int numLines() const { return _numLines; }
    /// Whether a word had to be broken.
    bool breaksWord() const { return _breaksWord; }
    /// Those that show: blanks have none.
    const std::vector<Glyph>& glyphs() const { return _glyphs; }

private:
    std::vector<Glyph> _glyphs;
    double _width = 0;
    double _height = 0;
    int _numLines = 0;
    bool _breaksWord = false;
};

}  // namespace trx
