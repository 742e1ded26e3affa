#pragma once

#include <string>
#include <string_view>

namespace trx {

/// `text` as one word of a shell command, whatever it holds: blanks, quotes, dollars or stars.
inline std::string shellWord(std::string_view text) {
    std::string word = "'";
    for (const char letter : text) word += letter == '\'' ? std::string_view("'\\''") : std::string_view(&letter, 1);
    return word + "'";
}

}  // namespace trx
