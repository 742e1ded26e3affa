#pragma once

#include "platform/text/TextFormat.hpp"

#include <string_view>
#include <vector>

namespace trx {

/// Characters, each with its format. Bytes that are not UTF-8 become U+FFFD, and every line end becomes '\n'.
struct StyledText {
    static StyledText fromPlain(std::string_view text, const TextFormat& format);

    /// Reads `<br>`, `<p align>`, `<b>`, `<font color size face>` and the usual entities; line ends count as breaks.
    /// Other tags are dropped, and whatever cannot be read as markup is shown as it stands.
    static StyledText fromMarkup(std::string_view markup, const TextFormat& format);

    const TextFormat& formatAt(std::size_t index) const {
        return index < formatIndices.size() ? formats[formatIndices[index]] : formats.front();
    }

    std::u32string characters;
    /// One per character.
    std::vector<std::size_t> formatIndices;
    /// The first is the format that the text was given.
    std::vector<TextFormat> formats;
};

}  // namespace trx
