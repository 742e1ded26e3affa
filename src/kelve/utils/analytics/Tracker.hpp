#pragma once

#include <optional>
#include <string>

namespace trx {

class Analytics;

/// The one gateway to analytics. Without a property id every event is dropped.
class Tracker {
public:
    /// The first id that is not empty makes the tracker, which stays for the rest of the run.
    static void init(const std::string& propertyID);
    /// Null while there is no property id.
    static Analytics* getInstance();
    static const std::string& propertyID();

    static void trackEvent(const std::string& category, const std::string& action,
                           std::optional<std::string> label = {}, std::optional<double> value = {});
};

}  // namespace trx
