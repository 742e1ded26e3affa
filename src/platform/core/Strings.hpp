#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trx {

/// Without the blanks, tabs and line ends on either side.
std::string_view trimmed(std::string_view text);

/// The pieces between separators, empty ones included; never an empty list.
std::vector<std::string> split(std::string_view text, char separator);

/// With A to Z in lower case; every other byte stays.
std::string lowered(std::string_view text);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace trx
