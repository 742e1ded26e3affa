#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// The little text surgery that sources need before librsvg, which does the real parsing, sees them.
/// Malformed text throws std::invalid_argument.
namespace bake::markup {

using Attributes = std::map<std::string, std::string>;

/// The outermost <svg> element of a document.
struct Root {
    Attributes attributes;
    std::string children;
};

Attributes parseAttributes(std::string_view text);
std::string formatAttributes(const Attributes& attributes);
Root parseRoot(std::string_view document);

/// Replaces each span from `open` through the next `close` by what `replace` makes of the text between them.
std::string replaceSpans(std::string_view text, std::string_view open, std::string_view close,
                         const std::function<std::string(const std::string&)>& replace);

/// Replaces each var(--name). Values, and names too, may hold further variables.
std::string substitute(std::string_view text, const Attributes& variables);

/// Prefixes every id and class and every mention of one, so that the text can be pasted into another document.
std::string isolate(std::string_view text, const std::string& prefix);

}  // namespace bake::markup
