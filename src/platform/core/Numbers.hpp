#pragma once

#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

namespace trx {

inline constexpr double pi = std::numbers::pi;

/// Truncates toward zero and wraps modulo 2^32; NaN and the infinities give 0.
std::uint32_t toUint32(double value);

inline std::int32_t toInt32(double value) {
    if (value > -2147483649.0 && value < 2147483648.0) return static_cast<std::int32_t>(value);
    return static_cast<std::int32_t>(toUint32(value));
}

/// The layout code's halving: truncate, then shift. half(7.9) is 3, half(-7.9) is -4.
inline std::int32_t half(double value) {
    return toInt32(value) >> 1;
}

/// The nearest whole number, halves going up: -2.5 gives -2.
double roundHalfUp(double value);

/// The shortest text that reads back as the same number: "3", "0.1", "1e+21", "Infinity", "NaN".
std::string toText(double value);

/// Reads what toText() writes, with blanks around it or a leading plus; none for anything else.
std::optional<double> parseNumber(std::string_view text);

}  // namespace trx
