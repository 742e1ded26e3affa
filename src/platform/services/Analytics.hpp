#pragma once

#include "platform/core/Signal.hpp"

#include <optional>
#include <string>

namespace trx {

struct AnalyticsEvent {
    std::string category;
    std::string action;
    std::optional<std::string> label;
    std::optional<double> value;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// Keeps analytics events in a local file, one JSON object a line. Nothing leaves the machine.
class Analytics {
public:
    /// A file that would grow beyond this many bytes becomes "<file>.old", replacing the last one.
    static constexpr std::size_t sizeLimit = 256 * 1024;

    /// `analytics.jsonl` in the data folder; empty where there is no Runtime.
    static std::string usualFile();

    /// With an empty `file`, events are only announced.
    Analytics(std::string propertyId, std::string file) : _propertyId(std::move(propertyId)), _file(std::move(file)) {}

    const std::string& propertyId() const { return _propertyId; }
    /// Never fails: a file that cannot be written is mentioned once on stderr, and left alone from then on.
    void send(const AnalyticsEvent& event);

    Signal<const AnalyticsEvent&> sent;

private:
    bool append(const std::string& line) const;

    std::string _propertyId;
    std::string _file;
};

}  // namespace trx
