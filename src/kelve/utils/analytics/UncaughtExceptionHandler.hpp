#pragma once

#include "platform/core/Owner.hpp"

#include <functional>
#include <string>

namespace trx {

class ErrorEdge;

/// Hands each error that nothing else has handled to one replaceable report callback.
class UncaughtExceptionHandler {
public:
    /// Returns whether the error goes on to stderr and to the edge's listeners.
    using Report = std::function<bool(int errorID, const std::string& message, const std::string& name,
                                      const std::string& stackTrace)>;

    /// Watches `source`, usually `&ErrorEdge::getInstance()`, in place of the last one; null only stops watching.
    static void init(ErrorEdge* source);

    /// The callback serves while its owner lives. With no arguments, defaultReport() serves again.
    static void registerReportCallback(const Owner* owner = nullptr, Report callback = {});
    static bool defaultReport(int, const std::string&, const std::string&, const std::string&) { return true; }
};

}  // namespace trx
