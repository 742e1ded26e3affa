/*
 * Keeps one optional Analytics object and the latest property id in a singleton. init() fills
 * them, and trackEvent() sends through getInstance(), so events before a usable id are lost, not
 * queued.
 */
#include "kelve/utils/analytics/Tracker.hpp"

#include "platform/core/Singleton.hpp"
#include "platform/services/Analytics.hpp"

namespace trx {

namespace {
struct TrackerState {
    std::string propertyID;
    std::optional<Analytics> tracker;
};
}  // namespace

void Tracker::init(const std::string& propertyID) {
    auto& state = singleton<TrackerState>();
    state.propertyID = propertyID;
    // A later id changes what propertyID() returns but does not rebuild the tracker, which keeps
    // the id it was made with.
    if (!state.tracker && !propertyID.empty()) state.tracker.emplace(propertyID, Analytics::usualFile());
}

Analytics* Tracker::getInstance() {
    auto& tracker = singleton<TrackerState>().tracker;
    return tracker ? &*tracker : nullptr;
}

const std::string& Tracker::propertyID() {
    return singleton<TrackerState>().propertyID;
}

void Tracker::trackEvent(const std::string& category, const std::string& action, std::optional<std::string> label,
                         std::optional<double> value) {
    if (Analytics* tracker = getInstance()) tracker->send({category, action, std::move(label), value});
}

}  // namespace trx
