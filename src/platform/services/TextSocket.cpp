#include "platform/services/TextSocket.hpp"

#include "platform/runtime/FrameLoop.hpp"

#include <curl/curl.h>
#include <fmt/core.h>

namespace trx {

namespace {
/// A peer that has left this many bytes unread is given up.
constexpr std::size_t longestBacklog = 4 << 20;
}  // namespace

/// The connection is made by libcurl, which also looks the host up without blocking. No HTTP is spoken.
struct TextSocket::Transfer {
    Transfer(const std::string& host, int port) {
        curl_easy_setopt(easy, CURLOPT_URL, fmt::format("http://{}:{}", host, port).c_str());
        curl_easy_setopt(easy, CURLOPT_CONNECT_ONLY, 1L);
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_multi_add_handle(multi, easy);
    }
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
};

TextSocket::TextSocket() = default;
TextSocket::~TextSocket() = default;

void TextSocket::connect(const std::string& host, int port) {
    if (std::exchange(_attempted, true)) return;
    _transfer = std::make_unique<Transfer>(host, port);
    FrameLoop::getInstance().on(FrameLoop::Phase::Timers).add(this, &TextSocket::poll);
}

void TextSocket::send(std::string_view text) {
    if (!_connected) return;
    _backlog.append(text).push_back('\0');
    sendBacklog();
}

void TextSocket::close() {
    cancelCallbacks();
    _transfer.reset();
    _backlog.clear();
    _connected = false;
}

void TextSocket::poll() {
    if (_connected) return sendBacklog();

    int count = 0;
    curl_multi_perform(_transfer->multi, &count);
    const CURLMsg* outcome = curl_multi_info_read(_transfer->multi, &count);
    if (!outcome) return;
    if (outcome->data.result != CURLE_OK) return close();
    _connected = true;
    opened.dispatch();
}

void TextSocket::sendBacklog() {
    if (_backlog.empty()) return;
    std::size_t sent = 0;
    const CURLcode result = curl_easy_send(_transfer->easy, _backlog.data(), _backlog.size(), &sent);
    _backlog.erase(0, sent);
    if ((result != CURLE_OK && result != CURLE_AGAIN) || _backlog.size() > longestBacklog) close();
}

}  // namespace trx
