#pragma once

#include "platform/core/Geometry.hpp"

#include <string>

namespace trx {

/// Justified lines are stretched to the wrap width, but for the last of a paragraph.
enum class TextAlign { Left, Center, Right, Justify };

/// Lengths are in whatever unit the text is laid out in.
struct TextFormat {
    /// A name registered with the FontLibrary; any other gives the plain face.
    std::string font;
    double size = 12;
    Color color = 0x000000;
    /// Only the plain face has a bold cut.
    bool bold = false;
    TextAlign align = TextAlign::Left;
    /// Extra room between lines.
    double leading = 0;
    double letterSpacing = 0;
    double wordSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace trx
