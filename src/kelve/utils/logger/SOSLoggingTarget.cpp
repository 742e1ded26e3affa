/*
 * Turns log events into XML packets for a viewer at the other end of a socket. With a connection,
 * logEvent() sends at once; without one it asks for it and stores the packet, and sendHistory()
 * sends the stored ones when the socket opens. Packets are built at logging time, so a time stamp
 * doesn't show the delay.
 */
#include "kelve/utils/logger/SOSLoggingTarget.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Random.hpp"

#include <fmt/core.h>

namespace trx {

namespace {
std::string uniqueId() {
    std::string id = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& digit : id) {
        // randomUnit() must stay below 1: 0.99 gives index 15, but 1 would give the literal's
        // ending null.
        if (digit == 'x') digit = "0123456789ABCDEF"[toInt32(randomUnit() * 16)];
    }
    return id;
}
}  // namespace

SOSLoggingTarget::SOSLoggingTarget(std::string host, int port, std::size_t maxHistoryLength)
    : host(std::move(host)), port(port), maxHistory(maxHistoryLength), _id(uniqueId()) {
    if (port <= 1024) throw ArgumentError("port <= 1024 is not allowed");
    _socket.opened.add(this, &SOSLoggingTarget::sendHistory);
}

void SOSLoggingTarget::logEvent(const LogEvent& event) {
    // The logger may still hold a disposed target, which must not connect again.
    if (disposed()) return;
    std::string packet = fmt::format("!SOS{}\n", toXml(event));
    if (_socket.connected()) return _socket.send(packet);

    _socket.connect(host, port);
    _history.push_back(std::move(packet));
    while (_history.size() > maxHistory) _history.pop_front();
}

std::string SOSLoggingTarget::toXml(const LogEvent& event) const {
    // The separator is escaped along with the rest, as it may be " > ".
    const std::string prefix = escapeMarkup(linePrefix(event));
    const std::string text = escapeMarkup(_includeId ? _id + fieldSeparator + event.message : event.message);
    const std::size_t lineEnd = text.find('\n');
    if (lineEnd == text.npos)
        return fmt::format(R"(<showMessage key="{}">{}{}</showMessage>)", levelName(event), prefix, text);
    // A message "a\nb\nc" gets a title that ends in "a" and the body "b\nc"; only the title
    // carries the prefix and id.
    return fmt::format(R"(<showFoldMessage key="{}"><title>{}{}</title><message>{}</message></showFoldMessage>)",
                       levelName(event), prefix, text.substr(0, lineEnd), text.substr(lineEnd + 1));
}

void SOSLoggingTarget::sendHistory() {
    for (const std::string& packet : _history) _socket.send(packet);
}

void SOSLoggingTarget::onDispose() {
    _socket.close();
    _history.clear();
    LogTarget::onDispose();
}

}  // namespace trx
