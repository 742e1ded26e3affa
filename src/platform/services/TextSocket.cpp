/*
 * Connects through libcurl and sends zero-terminated texts from a backlog. connect() hooks poll()
 * into the Timers phase of the frame loop; poll() waits for the connection, announces it by
 * `opened`, and from then on sends what an earlier attempt left over. An error while connecting or
 * sending leads to close().
 */
#include "platform/services/TextSocket.hpp"

#include "platform/runtime/FrameLoop.hpp"
#include "platform/services/CurlTransfer.hpp"

#include <fmt/core.h>

namespace trx {

namespace {
/// A peer that has left this many bytes unread is given up.
constexpr std::size_t longestBacklog = 4 << 20;
}  // namespace

TextSocket::TextSocket() = default;
TextSocket::~TextSocket() = default;

void TextSocket::connect(const std::string& host, int port) {
    if (std::exchange(_attempted, true)) return;
    // libcurl looks the host up and connects without blocking; no HTTP is spoken.
    _transfer = std::make_unique<CurlTransfer>(fmt::format("http://{}:{}", host, port));
    _transfer->setOption(CURLOPT_CONNECT_ONLY, 1L);
    _transfer->setOption(CURLOPT_PROXY, "");
    FrameLoop::getInstance().on(FrameLoop::Phase::Timers).add(this, &TextSocket::poll);
}

void TextSocket::send(std::string_view text) {
    if (!_connected) return;
    _backlog.append(text).push_back('\0');
    sendBacklog();
}

void TextSocket::close() {
    // Comes first, since an unconnected poll() uses _transfer and must not run once that is gone.
    cancelCallbacks();
    _transfer.reset();
    _backlog.clear();
    _connected = false;
}

void TextSocket::poll() {
    if (_connected) return sendBacklog();

    const std::optional<CURLcode> result = _transfer->poll();
    if (!result) return;
    if (*result != CURLE_OK) return close();
    _connected = true;
    opened.dispatch();
}

void TextSocket::sendBacklog() {
    if (_backlog.empty()) return;
    std::size_t sent = 0;
    const CURLcode result = _transfer->send(_backlog, sent);
    _backlog.erase(0, sent);
    // CURLE_AGAIN is no failure: the socket takes no more for now, and the unsent rest waits for
    // the next poll.
    if ((result != CURLE_OK && result != CURLE_AGAIN) || _backlog.size() > longestBacklog) close();
}

}  // namespace trx
