#pragma once

#include "kelve/utils/logger/LogTarget.hpp"
#include "platform/core/Numbers.hpp"

#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace trx {

class LoggerView;
class Sprite;
class StringQueue;

/// What a message is about: an object (`this`), a class (`typeid(T)`) or a name.
struct LogSource {
    template <class T>
    LogSource(const T* object) : type(object ? &typeid(*object) : &typeid(T)) {}
    LogSource(const std::type_info& type) : type(&type) {}
    LogSource(const char* name) : name(name) {}

    const std::type_info* type = nullptr;
    const char* name = "";
};

/// The developers' log, with three outputs: stderr, targets such as a network viewer, and an on-screen console.
/// It is off until init(), and a call then costs next to nothing.
class Logger {
public:
    static constexpr const char* NET_LOG_DEFAULT_CLASS = "Log";
    static constexpr int NET_LOG_DEFAULT_LEVEL = 1;

    static void init(bool traceEnabled, bool netLogEnabled, bool graphicalLogEnabled, Sprite* stage = nullptr);
    static bool enabled();
    static void setEnabled(bool enabled);

    static bool getGraphicalLogEnabled();
    /// Makes or ends the console. Throws a StateError if a factory gives nothing.
    static void setGraphicalLogEnabled(bool value);
    static void setStringQueueFactory(std::function<std::unique_ptr<StringQueue>()> factory);
    static void setLoggerViewFactory(std::function<Ref<LoggerView>()> factory);
    /// Null while the console is off.
    static LoggerView* getLoggerView();
    static void copyToClipboard();

    static void netLogAddTarget(const std::string& host, std::size_t maxHistory = 100);
    static void addTarget(Ref<LogTarget> target);

    /// The values, joined by commas.
    static void log(const auto&... values) {
        if (enabled()) writeValues({textOf(values)...});
    }
    /// The first "{0}", "{1}"... of the message are replaced by the parameters.
    static void logDebug(LogSource object, std::string_view message, const auto&... params) {
        if (enabled()) write(LogLevel::Debug, object, message, {textOf(params)...});
    }
    static void logInfo(LogSource object, std::string_view message, const auto&... params) {
        if (enabled()) write(LogLevel::Info, object, message, {textOf(params)...});
    }
    static void logWarn(LogSource object, std::string_view message, const auto&... params) {
        if (enabled()) write(LogLevel::Warn, object, message, {textOf(params)...});
    }
    static void logError(LogSource object, std::string_view message, const auto&... params) {
        if (enabled()) write(LogLevel::Error, object, message, {textOf(params)...});
    }

protected:
    static void _initTrace();

private:
    using Texts = std::initializer_list<std::string>;

    template <class T>
    static std::string textOf(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return toText(static_cast<double>(value));
        } else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
            const char* text = value;
            return text ? text : "null";
        } else {
            return std::string(value);
        }
    }

    static void writeValues(Texts values);
    static void write(LogLevel level, LogSource source, std::string_view message, Texts parameters);
};

}  // namespace trx
