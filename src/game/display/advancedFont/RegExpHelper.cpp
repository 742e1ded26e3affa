/*
 * Scales font sizes inside markup by searching a lower-case copy and splicing new numbers into the
 * original text. Positions found in the copy are used in the original, so lowering must not change
 * the text's length. Text without a tag comes back as it is.
 */
#include "game/display/advancedFont/RegExpHelper.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Strings.hpp"

#include <algorithm>

namespace trx {
namespace {

constexpr std::string_view fontTag = "<font";
// Only single quotes match; a size in double quotes stays unscaled.
constexpr std::string_view sizeAttribute = "size='";
constexpr std::size_t none = std::string_view::npos;

/// The digits of a tag's last size attribute; empty if it has none.
std::string_view lastSizeIn(std::string_view tag) {
    std::string_view last;
    for (std::size_t at = tag.find(sizeAttribute); at != none; at = tag.find(sizeAttribute, at + 1)) {
        const std::string_view value = tag.substr(at + sizeAttribute.size());
        const std::size_t end = value.find_first_not_of("0123456789");
        // Rejects a value that has no digits, or whose digits are not closed by a quote, such as
        // `12px'`. An earlier valid size then still counts.
        if (end != none && end > 0 && value[end] == '\'') last = value.substr(0, end);
    }
    return last;
}

}  // namespace

std::string RegExpHelper::_resizeFontSizeInHtml(std::string_view text) {
    if (text.find('<') == none) return std::string(text);
    const std::string lowerCase = lowered(text);

    const std::string_view searched = lowerCase;
    std::string result;
    std::size_t copied = 0;
    for (std::size_t start = searched.find(fontTag); start != none;) {
        // A tag that is never closed runs to the end of the text.
        const std::size_t end = std::min(searched.find('>', start), searched.size());
        const std::string_view digits = lastSizeIn(searched.substr(start, end - start));
        if (const auto size = parseNumber(digits)) {
            const auto at = static_cast<std::size_t>(digits.data() - searched.data());
            // At a scale of 2, `<font size='12'>` is copied up to the 1, then 24 is written, and
            // copying resumes at the closing quote.
            result += text.substr(copied, at - copied);
            result += toText(GFont::settings().TEXT_SCALE * *size);
            copied = at + digits.size();
        }
        start = searched.find(fontTag, end);
    }
    return result += text.substr(copied);
}

}  // namespace trx
