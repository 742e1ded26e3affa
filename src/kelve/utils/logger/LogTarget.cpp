/*
 * Builds the text parts that targets put on a line and writes such lines to stderr. TraceTarget
 * joins linePrefix(), levelName() and the message, and the include flags decide what the first two
 * give. escapeMarkup() stands apart, for output that is markup.
 */
#include "kelve/utils/logger/LogTarget.hpp"

#include <fmt/chrono.h>

namespace trx {

std::string LogTarget::linePrefix(const LogEvent& event) const {
    using namespace std::chrono;
    // Date, time and milliseconds all come from this one reading, so they can't disagree at the
    // turn of a second.
    const auto now = system_clock::now();
    const std::tm local = fmt::localtime(system_clock::to_time_t(now));
    const auto millisecond = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;

    std::string prefix;
    // tm_mon counts from 0, hence the + 1; 5 March gives "3/5/" and the year, without zero
    // padding.
    if (includeDate) prefix += fmt::format("{}/{}/{:%Y}{}", local.tm_mon + 1, local.tm_mday, local, fieldSeparator);
    if (includeTime) prefix += fmt::format("{:%H:%M:%S}.{:03}{}", local, millisecond, fieldSeparator);
    if (includeCategory) prefix += event.category;
    return prefix + fieldSeparator;
}

std::string_view LogTarget::levelName(const LogEvent& event) const {
    switch (includeLevel ? event.level : LogLevel::Info) {
        case LogLevel::Debug: return "DEBUG";
        case LogLevel::Warn: return "WARN";
        case LogLevel::Error: return "ERROR";
        case LogLevel::Fatal: return "FATAL";
        default: return "INFO";
    }
}

void TraceTarget::logEvent(const LogEvent& event) {
    fmt::print(stderr, "{}[{}] {}\n", linePrefix(event), levelName(event), event.message);
}

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '\t':
            case '\n':
            case '\r': escaped += character; break;
            // Without the cast, the bytes of UTF-8 letters would be negative where char is signed,
            // and turn into blanks.
            default: escaped += static_cast<unsigned char>(character) < ' ' ? ' ' : character;
        }
    }
    return escaped;
}

}  // namespace trx
