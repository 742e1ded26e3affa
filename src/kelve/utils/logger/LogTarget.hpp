#pragma once

#include "platform/core/Object.hpp"

#include <string>
#include <string_view>

namespace trx {

enum class LogLevel { All = 0, Debug = 2, Info = 4, Warn = 6, Error = 8, Fatal = 1000 };

struct LogEvent {
    std::string message;
    LogLevel level = LogLevel::Debug;
    std::string category;
};

/// A receiver of the Logger's messages, with the choice of what goes on each line.
class LogTarget : public Object {
public:
    /// Gets each message at or above `level`.
    virtual void logEvent(const LogEvent& event) = 0;

    LogLevel level = LogLevel::All;
    bool includeDate = false;
    bool includeTime = false;
    bool includeLevel = false;
    bool includeCategory = false;
    std::string fieldSeparator = " ";

protected:
    /// The included ones of date and time, then the category or nothing, each followed by the separator.
    std::string linePrefix(const LogEvent& event) const;
    /// "INFO" where levels are not included.
    std::string_view levelName(const LogEvent& event) const;
};

/// Writes lines to stderr.
class TraceTarget : public LogTarget {
public:
    void logEvent(const LogEvent& event) override;
};

/// Makes a text safe inside XML or rich text. Control characters that XML cannot hold become blanks.
std::string escapeMarkup(std::string_view text);

}  // namespace trx
