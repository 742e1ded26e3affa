/*
 * Turns whatever was thrown into an UncaughtError, offers it to the hook and, unless the hook
 * clears its flag, prints it and then dispatches `uncaught`. Hook and listeners run through
 * guarded(), so their own exceptions come back into report() while _announcing is set.
 */
#include "platform/core/ErrorEdge.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"

#include <algorithm>
#include <cstdio>

namespace trx {

ErrorEdge& ErrorEdge::getInstance() {
    return singleton<ErrorEdge>();
}

void ErrorEdge::reportCurrentException() noexcept {
    try {
        // Rethrows the exception in flight to sort it by type. Error must be caught before its
        // base std::exception, or its id and name would be lost.
        throw;
    } catch (const Error& error) {
        report({error.id(), error.name(), error.what()});
    } catch (const std::exception& error) {
        report({0, "Error", error.what()});
    } catch (const std::string& text) {
        report({0, "Error", text, true});
    } catch (const char* text) {
        report({0, "Error", text ? text : "", true});
    } catch (...) {
        report({0, "Error", "unknown exception", true});
    }
}

void ErrorEdge::report(const UncaughtError& error) noexcept {
    const std::string line = error.name + ": " + error.message;
    if (_announcing) return printProblem(line);  // a listener's own failure is printed, but not announced again
    _announcing = true;
    bool goesOn = true;
    guarded([&] { hook(error, goesOn); });
    if (goesOn) {
        printProblem(line);
        guarded([&] { uncaught.dispatch(error); });
    }
    _announcing = false;
}

void printProblem(std::string_view message) {
    // Messages quote damaged files, whose control characters would break the line or work the terminal.
    std::string line(message);
    // The byte is taken as unsigned because a signed char would make the bytes of UTF-8 letters
    // negative, and they would be blanked too.
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < ' '; }, ' ');
    std::fprintf(stderr, "trundlax: %s\n", line.c_str());
}

}  // namespace trx
