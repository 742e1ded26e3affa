#pragma once

#include "kelve/utils/logger/LogTarget.hpp"
#include "platform/services/TextSocket.hpp"

#include <deque>

namespace trx {

/// Sends each message as a small XML element to a log viewer. It tries to connect once, at its first message.
class SOSLoggingTarget : public LogTarget {
public:
    static constexpr int defaultPort = 4444;

    /// Throws an ArgumentError for a port of 1024 or below.
    explicit SOSLoggingTarget(std::string host = "localhost", int port = defaultPort,
                              std::size_t maxHistoryLength = 20);

    void logEvent(const LogEvent& event) override;

    bool includeId() const { return _includeId; }
    void setIncludeId(bool include) { _includeId = include; }
    void _setId(const std::string& value) { _id = '#' + value; }
    void _dispose() { dispose(); }

    std::string host;
    int port;
    /// How many of the newest messages wait for the connection.
    std::size_t maxHistory;

protected:
    void onDispose() override;

private:
    std::string toXml(const LogEvent& event) const;
    void sendHistory();

    TextSocket _socket;
    std::deque<std::string> _history;
    std::string _id;
    bool _includeId = true;
};

}  // namespace trx
