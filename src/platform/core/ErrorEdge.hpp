#pragma once

#include "platform/core/Signal.hpp"

#include <string>
#include <string_view>

namespace trx {

struct UncaughtError {
    int id = 0;
    std::string name;
    std::string message;
    /// What was thrown was no exception object; the message is its text form.
    bool plainValue = false;
};

/// Where exceptions end: each is written to stderr and announced, and play goes on.
class ErrorEdge {
public:
    static ErrorEdge& getInstance();

    /// Reports the exception that is being handled. Call it only inside a catch block.
    void reportCurrentException() noexcept;
    void report(const UncaughtError& error) noexcept;

    /// Sees each error first. By clearing the flag it keeps the error from stderr and from `uncaught`.
    Callback<const UncaughtError&, bool&> hook;
    Signal<const UncaughtError&> uncaught;

private:
    bool _announcing = false;
};

/// Runs one frame phase, input, timer or service callback; whatever it throws goes to the ErrorEdge.
template <class Function>
void guarded(Function&& function) noexcept {
    try {
        function();
    } catch (...) {
        ErrorEdge::getInstance().reportCurrentException();
    }
}

/// Tells the user something in one plain line on stderr.
void printProblem(std::string_view message);

}  // namespace trx
