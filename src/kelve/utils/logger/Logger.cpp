#include "kelve/utils/logger/Logger.hpp"

#include "kelve/utils/logger/SOSLoggingTarget.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/TypeName.hpp"

#include <fmt/core.h>

namespace trx {

namespace {

struct LoggerState {
    bool enabled = false;
    bool trace = false;
    bool network = false;
    std::vector<Ref<LogTarget>> targets;
};

LoggerState& state() {
    return singleton<LoggerState>();
}

std::string filledIn(std::string message, std::initializer_list<std::string> parameters) {
    int index = 0;
    for (const std::string& parameter : parameters) {
        const std::string placeholder = fmt::format("{{{}}}", index++);
        if (const auto place = message.find(placeholder); place != message.npos) {
            message.replace(place, placeholder.size(), parameter);
        }
    }
    return message;
}

/// Targets get the event; stderr and the console get the line.
void publish(const LogEvent& event, const std::string& line) {
    if (state().network) {
        for (const Ref<LogTarget>& target : std::vector(state().targets)) {
            if (event.level >= target->level) target->logEvent(event);
        }
    }
    if (state().trace) fmt::print(stderr, "{}\n", line);
}

}  // namespace

void Logger::init(bool traceEnabled, bool netLogEnabled) {
    state().trace = traceEnabled;
    state().network = netLogEnabled;
    setEnabled(true);
}

bool Logger::enabled() {
    return state().enabled;
}

void Logger::setEnabled(bool enabled) {
    state().enabled = enabled;
}

void Logger::netLogAddTarget(const std::string& host, std::size_t maxHistory) {
    const auto target = make<SOSLoggingTarget>(host, SOSLoggingTarget::defaultPort, maxHistory);
    target->fieldSeparator = " > ";
    target->includeTime = target->includeLevel = true;
    addTarget(target);
}

void Logger::addTarget(Ref<LogTarget> target) {
    state().targets.push_back(std::move(target));
}

void Logger::_initTrace() {
    const auto target = make<TraceTarget>();
    target->includeDate = target->includeTime = target->includeCategory = target->includeLevel = true;
    addTarget(target);
}

void Logger::writeValues(Texts values) {
    std::string line;
    for (const std::string& value : values) line += &value == values.begin() ? value : ',' + value;
    publish({line, LogLevel::Debug, NET_LOG_DEFAULT_CLASS}, line);
}

void Logger::write(LogLevel level, LogSource source, std::string_view message, Texts parameters) {
    const std::string className = source.type ? typeName(*source.type) : source.name;
    const std::string text = filledIn(std::string(message), parameters);
    publish({text, level, replaceAll(className, "::", ".")},
            fmt::format("[{}] {}", split(className, ':').back(), text));
}

}  // namespace trx
