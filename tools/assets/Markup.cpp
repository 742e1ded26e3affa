/*
 * Edits SVG source as plain text, with searches and a few regular expressions instead of a parser.
 * replaceSpans is the shared tool: it copies the text around the spans and hands the inside of
 * each to a callback. The comment removal in parseRoot and the class and style passes of isolate
 * are built on it. No call leaves state behind for the next.
 */
#include "Markup.hpp"

#include <fmt/format.h>

#include <regex>
#include <stdexcept>

namespace bake::markup {
namespace {

constexpr auto nowhere = std::string_view::npos;
constexpr std::string_view blanks = " \t\r\n";

std::string trim(std::string_view text) {
    const size_t first = text.find_first_not_of(blanks);
    if (first == nowhere) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string withoutComments(std::string_view text) {
    return replaceSpans(text, "<!--", "-->", [](const std::string&) { return std::string(); });
}

// Expects `from` just past an opening bracket, hence the count of 1. Nested brackets raise it, so
// for `a-var(--b))` it returns the last bracket, not the inner one.
size_t closingBracket(std::string_view text, size_t from) {
    for (int open = 1; from < text.size(); ++from) {
        if (text[from] == '(') ++open;
        if (text[from] == ')' && --open == 0) return from;
    }
    throw std::invalid_argument("a variable lacks its closing bracket");
}

std::string substitute(std::string_view text, const Attributes& variables, int depth) {
    constexpr std::string_view open = "var(--";
    constexpr int maxDepth = 16;
    std::string result;
    for (size_t start; (start = text.find(open)) != nowhere;) {
        const size_t nameStart = start + open.size();
        const size_t end = closingBracket(text, nameStart);
        // A name may be built from other variables: with b = red and a-red = #f00,
        // var(--a-var(--b)) first gives the name a-red and then #f00.
        const std::string name = substitute(text.substr(nameStart, end - nameStart), variables, depth);
        const auto variable = variables.find(name);
        if (variable == variables.end()) throw std::invalid_argument("unknown variable --" + name);
        // Depth counts values inside values, not variables side by side. With x = var(--x) the
        // lookups reach depth 16 and stop here instead of recursing without end.
        if (depth == maxDepth) throw std::invalid_argument("variable --" + name + " is defined by itself");
        result.append(text.substr(0, start)).append(substitute(variable->second, variables, depth + 1));
        text.remove_prefix(end + 1);
    }
    return result.append(text);
}

}  // namespace

Attributes parseAttributes(std::string_view text) {
    Attributes attributes;
    for (size_t equals; (equals = text.find('=')) != nowhere;) {
        const std::string name = trim(text.substr(0, equals));
        const size_t open = text.find_first_of("\"'", equals);
        const size_t close = open == nowhere ? nowhere : text.find(text[open], open + 1);
        if (close == nowhere) throw std::invalid_argument("attribute " + name + " lacks its quotes");
        attributes[name] = text.substr(open + 1, close - open - 1);
        text.remove_prefix(close + 1);
    }
    return attributes;
}

std::string formatAttributes(const Attributes& attributes) {
    std::string text;
    for (const auto& [name, value] : attributes) text += fmt::format(" {}=\"{}\"", name, value);
    return text;
}

Root parseRoot(std::string_view document) {
    constexpr std::string_view open = "<svg";
    const std::string text = withoutComments(document);
    const size_t start = text.find(open);
    // Without an opening tag `start` is npos, so this search finds nothing either and the check
    // below catches both cases.
    const size_t tagEnd = text.find('>', start);
    // Taking the last closing tag leaves nested svg elements whole among the children.
    const size_t end = text.rfind("</svg>");
    if (tagEnd == nowhere || end == nowhere || end < tagEnd) throw std::invalid_argument("no <svg>…</svg> element");
    return {parseAttributes(text.substr(start + open.size(), tagEnd - start - open.size())),
            text.substr(tagEnd + 1, end - tagEnd - 1)};
}

std::string replaceSpans(std::string_view text, std::string_view open, std::string_view close,
                         const std::function<std::string(const std::string&)>& replace) {
    std::string result;
    for (size_t start; (start = text.find(open)) != nowhere;) {
        // The search for `close` starts past `open`, because in class=" the opening quote would
        // itself match as the closing one.
        const size_t inside = start + open.size();
        const size_t end = text.find(close, inside);
        if (end == nowhere) throw std::invalid_argument(fmt::format("{} lacks its {}", open, close));
        result.append(text.substr(0, start)).append(replace(std::string(text.substr(inside, end - inside))));
        text.remove_prefix(end + close.size());
    }
    return result.append(text);
}

std::string substitute(std::string_view text, const Attributes& variables) {
    return substitute(text, variables, 0);
}

std::string isolate(std::string_view text, const std::string& prefix) {
    // The \s keeps attributes such as data-id out. With the prefix p-, url(#a) becomes url(#p-a).
    static const std::regex idMention(R"(\sid="|href="#|url\(#)");
    static const std::regex className(R"(\S+)");
    // Matches a dot or hash only if a name follows and a { comes before any } or semicolon. In
    // .a{fill:#fff} the class gets the prefix and the colour does not.
    static const std::regex selector(R"([.#](?=[A-Za-z_][^{};]*\{))");
    std::string result = std::regex_replace(std::string(text), idMention, "$&" + prefix);
    result = replaceSpans(result, "class=\"", "\"", [&](const std::string& names) {
        return "class=\"" + std::regex_replace(names, className, prefix + "$&") + '"';
    });
    return replaceSpans(result, "<style", "</style>", [&](const std::string& sheet) {
        return "<style" + std::regex_replace(sheet, selector, "$&" + prefix) + "</style>";
    });
}

}  // namespace bake::markup
