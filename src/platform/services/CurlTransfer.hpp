#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace trx {

/// One libcurl transfer that moves on only when it is polled, and never blocks. Private to this module.
///
/// libcurl and the TLS, name and directory libraries that it links are loaded with the first transfer, not at start:
/// most games never make one, and loading them costs 5 to 6 MB of memory. Where the library cannot be loaded, the
/// transfer ends at its first poll with CURLE_FAILED_INIT.
class CurlTransfer {
public:
    explicit CurlTransfer(const std::string& url);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    /// Options are set before the first poll.
    void setOption(CURLoption option, long value);
    void setOption(CURLoption option, const char* value);
    /// Gives the result once, when the transfer has ended.
    std::optional<CURLcode> poll();
    /// The HTTP status of an ended transfer, or 0.
    long responseCode() const;
    /// Sends on a connection made with CURLOPT_CONNECT_ONLY; `sent` tells how many bytes went.
    CURLcode send(std::string_view bytes, std::size_t& sent);

private:
    CURL* _easy = nullptr;
    CURLM* _multi = nullptr;
    bool _failed = false;
};

}  // namespace trx
