/*
 * Damages text by random edits whose choices all come from the seeded generator, so changing the
 * number or order of the draws changes what a seed produces.
 */
#include "support/Mutator.hpp"

#include <algorithm>

namespace trx {

std::string Mutator::mutated(std::string text, int changes) {
    constexpr std::string_view separators = " \n:,=[]{}";
    for (; changes > 0; --changes) {
        // May equal the size, one past the last byte, which the string calls below accept, so even
        // an empty text can be changed.
        const std::size_t at = below(text.size() + 1);
        const std::size_t length = 1 + below(40);
        const std::string token = _tokens.empty() ? "" : _tokens[below(_tokens.size())];
        switch (below(8)) {
            case 0: text.replace(at, 1, 1, static_cast<char>(below(256))); break;
            case 1: text.erase(at, length); break;
            case 2: text.insert(at, text.substr(at, length)); break;
            case 3: text.resize(text.size() - std::min(length, text.size())); break;
            case 4: text.insert(at, token); break;
            default:
                // With no separator before it, npos + 1 wraps to 0, the start of the text. In
                // "a:bc" with `at` 3, start is 2 and "bc" gives way to the token.
                const std::size_t start = text.find_last_of(separators, at) + 1;
                text.replace(start, text.find_first_of(separators, start) - start, token);
        }
    }
    return text;
}

std::vector<std::string> jsonTokens() {
    return {"null",   "true",      "0",           "-1",         "0.5",
            "1e-300", "1e300",     "1e999",       "4294967296", "18446744073709551616",
            "\"\"",   "\"a\\nb\"", "\"\\u0000\"", "\"\xFF\"",   "[]",
            "{}",     "[{}]",      "\"",          "}",          std::string(20000, '[')};
}

}  // namespace trx
