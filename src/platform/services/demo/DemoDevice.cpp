/*
 * Imitates the device's own services: an app store that records installs in a store, a rating
 * prompt that decides at each launch whether to ask, and a monitor that watches the script's
 * `online` flag. The first two ask through a DemoCard and act in its callbacks.
 */
#include "platform/services/demo/DemoDevice.hpp"

#include "platform/runtime/Clock.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/services/demo/DemoCard.hpp"
#include "platform/services/demo/DemoScript.hpp"
#include "platform/storage/Stores.hpp"

namespace trx {

namespace {
constexpr const char* appsStore = "demo_apps";
constexpr double millisecondsPerDay = 24 * 60 * 60 * 1000;
}  // namespace

std::vector<std::string> DemoInstalledApps::packageIds() const {
    const Value installed = Stores::getInstance().data(appsStore);
    std::vector<std::string> ids;
    // The package ids are the member names, so installing one twice still lists it once.
    for (const auto& [id, value] : installed.members()) ids.push_back(id);
    return ids;
}

void DemoInstalledApps::install(const std::string& packageId) {
    // Holds its own copy of the id, because the player answers after install() has returned.
    const auto install = [packageId] {
        Stores::getInstance().data(appsStore).set(packageId, true);
        Stores::getInstance().flush(appsStore);
    };
    DemoCard::show("App store", "The store page of " + packageId + " would show here.",
                   {{"Install", {this, install}}, {"Cancel", {}}});
}

void DemoRatingPrompt::onLaunch() {
    const double day = Clock::getInstance().now() / millisecondsPerDay;
    // The launch is counted first, so it counts even when no prompt follows. Events are not
    // counted here, so a setup that demands some keeps the prompt away.
    const bool tooEarly = ++_launches < _setup.minLaunches || _setup.minEvents > 0 || day < _setup.minDays;
    // The cool-down runs from the showing, not the answer: shown on day 1.5 with 2 cool-down days,
    // it stays away until day 3.5.
    if (_rated || tooEarly || (_shownOnDay && day < *_shownOnDay + _setup.coolDownDays)) return;
    _shownOnDay = day;

    const auto answer = [this](Answer choice) {
        return Callback<>(this, [this, choice] {
            // Set before the dispatch, so listeners already see the new currentVersionRated().
            _rated = choice == Answer::Accepted;
            answered.dispatch(choice);
        });
    };
    DemoCard::show(_setup.title, _setup.message,
                   {{_setup.acceptText, answer(Answer::Accepted)},
                    {_setup.declineText, answer(Answer::Declined)},
                    {_setup.refuseText, answer(Answer::Refused)}});
}

DemoUrlMonitor::DemoUrlMonitor() {
    FrameLoop::getInstance().on(FrameLoop::Phase::Timers).add(this, [this] {
        const bool online = DemoScript::getInstance().online;
        // _online starts empty, which differs from both true and false, so the first frame reports
        // whatever the state is.
        if (std::exchange(_online, online) != online) statusReported.dispatch(online);
    });
}

}  // namespace trx
