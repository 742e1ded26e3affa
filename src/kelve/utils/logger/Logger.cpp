/*
 * Passes each message that gets past the enabled flag to three independent outputs. log() goes
 * through writeValues() and the levelled calls through write(); both end in publish(), which gives
 * targets the structured event, and stderr and the console a finished line. All switches, targets
 * and console parts sit in one shared LoggerState. The console shows the joined text of its line
 * queue.
 */
#include "kelve/utils/logger/Logger.hpp"

#include "kelve/utils/logger/LoggerView.hpp"
#include "kelve/utils/logger/SOSLoggingTarget.hpp"
#include "kelve/utils/logger/StringQueue.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/TypeName.hpp"
#include "platform/runtime/Device.hpp"

#include <fmt/core.h>

namespace trx {

namespace {

// A set console implies set consoleLines: publish() and copyToClipboard() use the lines after
// testing only the console. The stage is held weakly, so the log doesn't keep it alive.
struct LoggerState {
    bool enabled = false;
    bool trace = false;
    bool network = false;
    std::vector<Ref<LogTarget>> targets;

    Weak<Sprite> stage;
    std::unique_ptr<StringQueue> consoleLines;
    Ref<LoggerView> console;
    std::function<std::unique_ptr<StringQueue>()> stringQueueFactory = StringQueue::_getDefaultStringQueue;
    std::function<Ref<LoggerView>()> loggerViewFactory = LoggerView::_getDefaultLoggerView;
};

LoggerState& state() {
    return singleton<LoggerState>();
}

// "Moved {0} to {1}" with "a" and "b" gives "Moved a to b". A parameter without a placeholder is
// dropped, and a placeholder without a parameter stays as text.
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

// Escaping comes before the font tag is added, so that only the tag acts as markup. The final line
// break is needed because the queue joins its texts with nothing between them. Debug lines take
// the text field's own color.
std::string consoleMarkup(LogLevel level, std::string_view line) {
    const std::string text = escapeMarkup(line);
    if (level == LogLevel::Debug) return text + '\n';
    const char* color = level == LogLevel::Info ? "#99ccff" : level == LogLevel::Warn ? "#ffcc00" : "#ff9494";
    return fmt::format("<font color=\"{}\">{}</font>\n", color, text);
}

/// Targets get the event; stderr and the console get the line.
void publish(const LogEvent& event, const std::string& line) {
    if (state().network) {
        // Loops over a copy, so a target that adds another while logging can't invalidate the
        // iteration.
        for (const Ref<LogTarget>& target : std::vector(state().targets)) {
            // A target at Warn (6) gets Error (8) but not Info (4).
            if (event.level >= target->level) target->logEvent(event);
        }
    }
    if (state().trace) fmt::print(stderr, "{}\n", line);
    if (state().console) {
        state().consoleLines->addString(consoleMarkup(event.level, line));
        state().console->setText(state().consoleLines->getString());
    }
}

}  // namespace

// Calling it again replaces the switches but keeps the targets; a console that is already on and
// stays on doesn't move to the new stage.
void Logger::init(bool traceEnabled, bool netLogEnabled, bool graphicalLogEnabled, Sprite* stage) {
    state().trace = traceEnabled;
    state().network = netLogEnabled;
    state().stage = stage;
    setEnabled(true);
    setGraphicalLogEnabled(graphicalLogEnabled);
}

bool Logger::enabled() {
    return state().enabled;
}

void Logger::setEnabled(bool enabled) {
    state().enabled = enabled;
    if (state().console) state().console->setEnabled(enabled);
}

bool Logger::getGraphicalLogEnabled() {
    return state().console != nullptr;
}

void Logger::setGraphicalLogEnabled(bool value) {
    if (value == getGraphicalLogEnabled()) return;
    LoggerState& logger = state();
    if (!value) {
        logger.consoleLines.reset();
        logger.console.disposeAndReset();
        return;
    }
    // If either factory fails, the console stays null, so it counts as off and a later call can
    // try again.
    logger.consoleLines = logger.stringQueueFactory();
    if (!logger.consoleLines) throw StateError("Method stringQueueFactory failed to create StringQueue object!");
    logger.console = logger.loggerViewFactory();
    if (!logger.console) throw StateError("Method loggerViewFactory failed to create LoggerView object!");
    if (logger.stage) logger.stage->addChild(logger.console);
}

void Logger::setStringQueueFactory(std::function<std::unique_ptr<StringQueue>()> factory) {
    state().stringQueueFactory = std::move(factory);
}

void Logger::setLoggerViewFactory(std::function<Ref<LoggerView>()> factory) {
    state().loggerViewFactory = std::move(factory);
}

LoggerView* Logger::getLoggerView() {
    return state().console;
}

void Logger::copyToClipboard() {
    if (state().console) Device::getInstance().setClipboard(state().consoleLines->getString());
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

// Being a target, it is governed by the netLogEnabled of init(), not by traceEnabled.
void Logger::_initTrace() {
    const auto target = make<TraceTarget>();
    target->includeDate = target->includeTime = target->includeCategory = target->includeLevel = true;
    addTarget(target);
}

void Logger::writeValues(Texts values) {
    std::string line;
    // The first value is told by its address and not its content, so "a" and "a" still give "a,a".
    for (const std::string& value : values) line += &value == values.begin() ? value : ',' + value;
    publish({line, LogLevel::Debug, NET_LOG_DEFAULT_CLASS}, line);
}

// A source named "a::B" gives targets the category "a.B" and the line the tag "[B]".
void Logger::write(LogLevel level, LogSource source, std::string_view message, Texts parameters) {
    const std::string className = source.type ? typeName(*source.type) : source.name;
    const std::string text = filledIn(std::string(message), parameters);
    publish({text, level, replaceAll(className, "::", ".")},
            fmt::format("[{}] {}", split(className, ':').back(), text));
}

}  // namespace trx
