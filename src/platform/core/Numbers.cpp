/*
 * Converts between doubles, wrapped integers and text, with the special values settled before the
 * general case.
 */
#include "platform/core/Numbers.hpp"

#include "platform/core/Strings.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace trx {

std::uint32_t toUint32(double value) {
    if (!std::isfinite(value)) return 0;
    // fmod keeps the sign and brings the value within 2^32 of zero, so it fits the 64-bit integer;
    // the last cast wraps it. -1.5 becomes -1, then 4294967295.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(value, 4294967296.0)));
}

double roundHalfUp(double value) {
    const double below = std::floor(value);
    // Adding 0.5 before floor would itself round, and lift the largest double below 0.5 to 1.
    return value - below >= 0.5 ? below + 1 : below;
}

std::string toText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero ends here as well, and loses its sign.
    if (value == 0) return "0";
    const bool plain = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    std::array<char, 48> digits{};
    const auto result = std::to_chars(digits.begin(), digits.end(), value,
                                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    return {digits.begin(), result.ptr};
}

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    // from_chars takes a minus but no plus. "+-3" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace trx
