/*
 * Shapes text into items, cuts these into lines and gives each visible glyph its place. The
 * constructor runs shape(), breakLines() and then, line by line, extentOf() and placeLine(), while
 * _height adds up to the top of the next line. Lines are spans over the items, and items point at
 * the formats of the StyledText, so both have to live until the last line is placed; the finished
 * glyphs need neither.
 */
#include "platform/text/TextLayout.hpp"

#include "platform/text/FontLibrary.hpp"

#include <algorithm>
#include <span>
#include <utility>

namespace trx {
namespace {

constexpr double largestSize = 512;

// Anything not above 1, including a value that is not a number, counts as 1.
double sizeOf(const TextFormat& format) {
    return format.size > 1 ? std::min(format.size, largestSize) : 1;
}

/// A glyph before it has its line. Its origin is its offset from the pen.
struct Item {
    TextLayout::Glyph glyph;
    const TextFormat* format = nullptr;
    char32_t character = 0;
    double advance = 0;

    // Covers tabs and line ends as well as spaces, but not the no-break space, at which no line
    // may break.
    bool blank() const { return character <= ' '; }
};

struct Line {
    std::span<const Item> items;
    const TextFormat* format = nullptr;  ///< of its first character
    double width = 0;
    bool wrapped = false;
    bool breaksWord = false;
};

/// Shapes each run of one format and face. A line end stays as an item of its own, without width.
std::vector<Item> shape(const StyledText& text) {
    FontLibrary& fonts = FontLibrary::getInstance();
    // Control characters are shaped as spaces so that fonts need no glyph for them. The original
    // text still tells where lines end.
    std::u32string printable = text.characters;
    std::ranges::replace_if(
        printable, [](char32_t character) { return character < ' '; }, U' ');
    const auto faceAt = [&](std::size_t index) { return &fonts.faceFor(text.formatAt(index), printable[index]); };

    std::vector<Item> items;
    items.reserve(printable.size());
    for (std::size_t start = 0, end = 0; start < printable.size(); start = end) {
        const TextFormat& format = text.formatAt(start);
        const FontFace* face = faceAt(start);
        const double size = sizeOf(format);
        const bool lineEnd = text.characters[start] == '\n';
        for (end = start + 1; !lineEnd && end < printable.size(); ++end) {
            // Formats are compared by address, which is cheap; equal formats from two tags merely
            // make two runs.
            if (text.characters[end] == '\n' || &text.formatAt(end) != &format || faceAt(end) != face) break;
        }
        for (const auto& shaped : face->shape(std::u32string_view(printable).substr(start, end - start))) {
            // A font may merge or split characters, so the shaper's index within the run is what
            // leads back to the source character.
            const char32_t character = text.characters[start + shaped.character];
            const double spacing = format.letterSpacing + (character == ' ' ? format.wordSpacing : 0);
            items.push_back({{face, shaped.id, size, format.color, Point{shaped.offsetX, shaped.offsetY} * size},
                             &format,
                             character,
                             lineEnd ? 0 : shaped.advance * size + spacing});
        }
    }
    return items;
}

/// Takes the next line off `rest`, and with it the line end or the blanks at which it breaks.
Line takeLine(std::span<const Item>& rest, double wrapWidth) {
    std::size_t count = 0;
    // The number of items up to the latest place where the line may break; 0 means none yet.
    std::size_t lastBreak = 0;
    Line line;
    for (double pen = 0; count < rest.size() && rest[count].character != '\n'; ++count) {
        const Item& item = rest[count];
        pen += item.advance;
        // The first item is taken at any width, or a narrow box would never use up the text.
        // Blanks may run past the edge, since they are trimmed from a wrapped line.
        if (count > 0 && !item.blank() && pen > wrapWidth) {
            line.wrapped = true;
            line.breaksWord = lastBreak == 0;
            // With advances of 10 and a width of 35, "aa bb" overflows at the first b, the fourth
            // item. The break after the blank is 3, so "bb" goes to the next line and the trimmed
            // line is 20 wide.
            if (lastBreak > 0) count = lastBreak;
            break;
        }
        // After a hyphen, and after a slash, so that a path or an address wraps at its folders.
        const bool endsSyllable =
            (item.character == '-' || item.character == '/') && count > 0 && !rest[count - 1].blank();
        // A hyphen or slash that starts a word allows no break, so the sign of "-5" stays with its
        // number.
        if (item.blank() || endsSyllable) lastBreak = count + 1;
    }

    line.items = rest.first(count);
    // A line that was not wrapped also takes its '\n' along, if there is one.
    rest = rest.subspan(line.wrapped ? count : std::min(count + 1, rest.size()));
    while (line.wrapped && !line.items.empty() && line.items.back().blank()) line.items = line.items.first(--count);
    // Summed after trimming, so that the blanks at a wrap do not shift centred or right-aligned
    // lines.
    for (const Item& item : line.items) line.width += item.advance;
    return line;
}

std::vector<Line> breakLines(std::span<const Item> items, const TextFormat& baseFormat, double wrapWidth) {
    // Noted before the loop uses up the items. A text that ends in '\n' has one more line after
    // it, and an empty text still has one, so there is always a line to measure.
    const bool endsInEmptyLine = items.empty() || items.back().character == '\n';
    std::vector<Line> lines;
    while (!items.empty()) {
        // Read before the line is taken: a wrapped line of nothing but blanks is trimmed to no
        // items, yet needs a format for its height.
        const TextFormat* format = items.front().format;
        lines.emplace_back(takeLine(items, wrapWidth)).format = format;
    }
    if (endsInEmptyLine) lines.push_back({.format = &baseFormat});
    return lines;
}

/// How far the line reaches above and below its baseline.
std::pair<double, double> extentOf(const Line& line) {
    double ascent = 0;
    double descent = 0;
    const TextFormat* measured = nullptr;
    const auto measure = [&](const TextFormat* format) {
        if (std::exchange(measured, format) == format) return;
        // The font's main face is measured, not the glyph's own, so a character from a fallback
        // file does not change the line's height.
        const FontFace& face = FontLibrary::getInstance().mainFace(*format);
        ascent = std::max(ascent, face.ascent() * sizeOf(*format));
        descent = std::max(descent, face.descent() * sizeOf(*format));
    };
    // Gives a line without items its height.
    measure(line.format);
    for (const Item& item : line.items) measure(item.format);
    return {ascent, descent};
}

void placeLine(const Line& line, double boxWidth, double baseline, std::vector<TextLayout::Glyph>& glyphs) {
    const TextAlign align = line.format->align;
    const double room = boxWidth - line.width;
    const auto blanks = static_cast<double>(std::ranges::count_if(line.items, &Item::blank));
    // Only wrapped lines are stretched, which spares the last of a paragraph. With 30 to fill and
    // 3 blanks, each becomes 10 wider.
    const double stretch = align == TextAlign::Justify && line.wrapped && blanks > 0 ? room / blanks : 0;

    Point pen{align == TextAlign::Center ? room / 2 : align == TextAlign::Right ? room : 0, baseline};
    for (const Item& item : line.items) {
        // Until here the origin was an offset from the pen; adding the pen makes it a place in the
        // box.
        if (!item.blank()) glyphs.emplace_back(item.glyph).origin += pen;
        pen.x += item.advance + (item.blank() ? stretch : 0);
    }
}

}  // namespace

TextLayout::TextLayout(const StyledText& text, double wrapWidth) {
    const std::vector<Item> items = shape(text);
    const std::vector<Line> lines = breakLines(items, text.formats.front(), wrapWidth);
    _numLines = static_cast<int>(lines.size());
    _width = std::ranges::max(lines, {}, &Line::width).width;
    _breaksWord = std::ranges::any_of(lines, &Line::breaksWord);

    _glyphs.reserve(items.size());
    for (const Line& line : lines) {
        const auto [ascent, descent] = extentOf(line);
        // Without a wrap width the room would be infinite, so the longest line serves as the box.
        placeLine(line, wrapWidth == noWrap ? _width : wrapWidth, _height + ascent, _glyphs);
        // Leading goes between lines only, so the last adds none. It is found by its address, for
        // which the loop must go by reference.
        _height += ascent + descent + (&line == &lines.back() ? 0 : line.format->leading);
    }
}

}  // namespace trx
