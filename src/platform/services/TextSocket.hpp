#pragma once

#include "platform/core/Signal.hpp"

#include <string>
#include <string_view>

namespace trx {

class CurlTransfer;

/// A TCP connection that sends texts, each ended by a zero byte, and never blocks a frame. If it cannot be made, or
/// breaks, it just stays closed.
class TextSocket : public Owner {
public:
    TextSocket();
    ~TextSocket();

    /// The one attempt of this socket; later calls do nothing.
    void connect(const std::string& host, int port);
    bool connected() const { return _connected; }
    /// Dropped unless connected.
    void send(std::string_view text);
    void close();

    /// Comes in a later frame than connect().
    Signal<> opened;

private:
    void poll();
    void sendBacklog();

    std::unique_ptr<CurlTransfer> _transfer;
    std::string _backlog;
    bool _attempted = false;
    bool _connected = false;
};

}  // namespace trx
