/*
 * Connects an ErrorEdge to a replaceable callback through one singleton hook. init() chooses the
 * source and registerReportCallback() the receiver, in either order, as screen() looks the
 * callback up at each error.
 */
#include "kelve/utils/analytics/UncaughtExceptionHandler.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Singleton.hpp"

namespace trx {

namespace {

struct ErrorHook : Owner {
    void screen(const UncaughtError& error, bool& goesOn) const {
        const std::string unknown = "undefined";
        // This is a copy, so a callback may register another one while it runs.
        const auto report = reportOwner.alive() && callback ? callback : UncaughtExceptionHandler::defaultReport;
        // A thrown plain value "oops" is reported with the message "undefinedoops" and the name
        // "undefined".
        goesOn = report(error.id, error.plainValue ? unknown + error.message : error.message,
                        error.plainValue || error.name.empty() ? unknown : error.name, "not available");
    }

    Lifetime reportOwner;
    UncaughtExceptionHandler::Report callback;
};

}  // namespace

void UncaughtExceptionHandler::init(ErrorEdge* source) {
    auto& hook = singleton<ErrorHook>();
    // Detaches the hook from the previous source before a new one is set.
    hook.cancelCallbacks();
    if (source) source->hook = {&hook, &ErrorHook::screen};
}

void UncaughtExceptionHandler::registerReportCallback(const Owner* owner, Report callback) {
    auto& hook = singleton<ErrorHook>();
    hook.reportOwner = owner ? owner->lifetime() : Lifetime();
    hook.callback = std::move(callback);
}

}  // namespace trx
