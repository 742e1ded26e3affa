/*
 * Turns UTF-8 bytes, plain or with markup, into code points that each carry an index into a list
 * of formats. Both ways decode with takeCharacter(). MarkupReader tries a tag, then an entity,
 * then a single character at the front of _rest; a reader that declines leaves _rest untouched, so
 * the same bytes fall through to the next. Formats are only ever added, and the top of the _open
 * stack tells which one is current.
 */
#include "platform/text/StyledText.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/core/Strings.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

namespace trx {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr std::string_view blanks = " \t\r\n";

// Surrogates are code points but not characters, so they are refused like anything above 0x10FFFF.
bool isScalarValue(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// Takes the first character off a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    // Dropping the '\r' leaves the '\n' to be taken below, so the pair counts as one line end.
    if (text.starts_with("\r\n")) text.remove_prefix(1);
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead == '\r' ? U'\n' : lead;
    // A continuation byte without a lead, or a byte that can start no sequence, costs just itself.
    if (lead < 0xC0 || lead >= 0xF8) return replacementCharacter;

    constexpr char32_t smallestFor[] = {0, 0x80, 0x800, 0x10000};
    const int followers = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The mask keeps the lead's payload bits: 0xE2 has two followers, so 0x3F >> 2 leaves 2. With
    // 0x82 and 0xAC after it, the code grows to 0x82 and then to 0x20AC.
    char32_t code = lead & (0x3Fu >> followers);
    for (int taken = 0; taken < followers; ++taken) {
        // The byte that breaks the sequence is left in place, since it may start a character of
        // its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacementCharacter;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // A code below the smallest for its length was written with too many bytes, as 0xC0 0x80 for
    // zero, and is refused.
    return code >= smallestFor[followers] && isScalarValue(code) ? code : replacementCharacter;
}

// The whole of the text has to be digits of the base: an empty one, a sign, anything left over or
// a value beyond 32 bits gives nothing.
std::optional<std::uint32_t> parseWhole(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc{} || end != digits.data() + digits.size()) return {};
    return value;
}

// Takes the name without '&' and ';'. Names are case-sensitive; "#65" and "#x41" both give 'A'.
std::optional<char32_t> entityNamed(std::string_view name) {
    constexpr std::pair<std::string_view, char32_t> entities[] = {{"lt", '<'},   {"gt", '>'},    {"amp", '&'},
                                                                  {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
    for (const auto& [entity, character] : entities) {
        if (entity == name) return character;
    }
    if (!name.starts_with('#')) return {};
    const auto code = name.starts_with("#x") ? parseWhole(name.substr(2), 16) : parseWhole(name.substr(1), 10);
    if (!code || !isScalarValue(*code)) return {};
    return *code;
}

/// Takes everything up to the first of `stops` off a text.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    // Without a stop the whole text is taken; otherwise the stop itself stays at the front for the
    // caller to drop.
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

void applyAttribute(TextFormat& format, const std::string& name, std::string_view value) {
    if (name == "face") {
        format.font = value;
    } else if (name == "color" && value.starts_with('#')) {
        // An unreadable colour leaves the current one, and digits above the lower 24 bits are cut
        // off.
        format.color = parseWhole(value.substr(1), 16).value_or(format.color) & 0xFFFFFF;
    } else if (const auto size = parseNumber(value); name == "size" && size) {
        // A sign makes the size relative to the enclosing format: within size 12, "-2" gives 10,
        // while "10" sets 10.
        format.size = value.starts_with('+') || value.starts_with('-') ? format.size + *size : *size;
    } else if (name == "align") {
        constexpr std::pair<std::string_view, TextAlign> words[] = {{"left", TextAlign::Left},
                                                                    {"center", TextAlign::Center},
                                                                    {"right", TextAlign::Right},
                                                                    {"justify", TextAlign::Justify}};
        for (const auto& [word, align] : words) {
            if (word == lowered(value)) format.align = align;
        }
    }
}

void applyAttributes(TextFormat& format, std::string_view attributes) {
    while (attributes.find('=') != std::string_view::npos) {
        const std::string name = lowered(trimmed(takeUntil(attributes, "=")));
        attributes = trimmed(attributes.substr(1));
        const bool quoted = attributes.starts_with('"') || attributes.starts_with('\'');
        // A quoted value runs to the same kind of quote and may hold blanks; any other ends at the
        // first blank. The view points into the markup itself, so it outlives the remove_prefix()
        // below.
        const std::string_view stops = quoted ? attributes.substr(0, 1) : blanks;
        if (quoted) attributes.remove_prefix(1);
        applyAttribute(format, name, takeUntil(attributes, stops));
        // Drops the closing quote or the blank, which is missing when the value runs to the end of
        // the tag.
        if (!attributes.empty()) attributes.remove_prefix(1);
    }
}

// Good for one read(), which moves the text out. Format 0 is the given one and applies while no
// tag is open.
class MarkupReader {
public:
    MarkupReader(std::string_view markup, const TextFormat& format) : _rest(markup) { _text.formats = {format}; }

    StyledText read() {
        while (!_rest.empty()) {
            if (!readTag() && !readEntity()) append(takeCharacter(_rest));
        }
        return std::move(_text);
    }

private:
    struct OpenTag {
        std::string name;
        std::size_t format = 0;
    };

    std::size_t currentFormat() const { return _open.empty() ? 0 : _open.back().format; }

    // The flag is cleared before the inner call, so that call cannot recurse again.
    void append(char32_t character) {
        // A paragraph's break is held back until something follows, so that a text does not end in an empty line.
        if (std::exchange(_breakIsDue, false)) append('\n');
        _text.characters += character;
        _text.formatIndices.push_back(currentFormat());
    }

    bool readEntity() {
        // Enough for the longest numeric forms, "&#1114111;" and "&#x10FFFF;", and it keeps a lone
        // '&' from searching the rest of the text.
        constexpr std::size_t longestEntity = 10;
        if (!_rest.starts_with('&')) return false;
        const std::size_t end = _rest.substr(0, longestEntity).find(';');
        const auto character = end == std::string_view::npos ? std::nullopt : entityNamed(_rest.substr(1, end - 1));
        if (!character) return false;
        append(*character);
        _rest.remove_prefix(end + 1);
        return true;
    }

    bool readTag() {
        if (!_rest.starts_with('<')) return false;
        // A second '<' before any '>' means that the first was plain text, as in "1 < 2<br>".
        const std::size_t end = _rest.find_first_of("<>", 1);
        if (end == std::string_view::npos || _rest[end] != '>') return false;
        const bool closing = _rest[1] == '/';
        // Both cuts stay in range: a closing tag has its '/' before `end`, so `end` is at least 2
        // there. "<>" and "</>" give an empty name and are refused below.
        std::string_view inside = _rest.substr(0, end).substr(closing ? 2 : 1);
        const std::string name = lowered(takeUntil(inside, " \t\r\n/"));
        // Requiring a letter keeps text such as "<3>" visible.
        if (name.empty() || name.front() < 'a' || name.front() > 'z') return false;

        _rest.remove_prefix(end + 1);
        if (name == "br") {
            append('\n');
        } else if (closing) {
            close(name);
        } else if (name == "font" || name == "b" || name == "p") {
            open(name, inside);
        }
        // Opening and closing tags both ask for a break, and the flag merges them: "a</p><p>b"
        // gives one '\n' between the letters. At the start, or after a line end, none is needed.
        if (name == "p" && !_text.characters.empty() && _text.characters.back() != '\n') _breakIsDue = true;
        return true;
    }

    void open(const std::string& name, std::string_view attributes) {
        // A copy, so that the tag inherits whatever it does not set, and because the push_back()
        // below may move the list.
        TextFormat format = _text.formats[currentFormat()];
        if (name == "b") format.bold = true;
        applyAttributes(format, attributes);
        _open.push_back({name, _text.formats.size()});
        _text.formats.push_back(std::move(format));
    }

    void close(const std::string& name) {
        const auto innermost = std::ranges::find(_open.rbegin(), _open.rend(), name, &OpenTag::name);
        // Tags opened inside the closed one end with it: in "<b><font>x</b>y" the y is back to the
        // outer format. A closing tag with no partner does nothing. For a reverse iterator, base()
        // - 1 is the element itself.
        if (innermost != _open.rend()) _open.erase(innermost.base() - 1, _open.end());
    }

    std::string_view _rest;
    StyledText _text;
    std::vector<OpenTag> _open;
    bool _breakIsDue = false;
};

}  // namespace

StyledText StyledText::fromPlain(std::string_view text, const TextFormat& format) {
    StyledText styled{.formats = {format}};
    while (!text.empty()) styled.characters += takeCharacter(text);
    // New indices are zero, which is the only format here.
    styled.formatIndices.resize(styled.characters.size());
    return styled;
}

StyledText StyledText::fromMarkup(std::string_view markup, const TextFormat& format) {
    return MarkupReader(markup, format).read();
}

}  // namespace trx
