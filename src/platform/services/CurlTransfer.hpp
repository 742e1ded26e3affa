#pragma once

#include <curl/curl.h>

#include <optional>
#include <string>

namespace trx {

/// One libcurl transfer that moves on only when it is polled, and never blocks. Private to this module.
class CurlTransfer {
public:
    explicit CurlTransfer(const std::string& url);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    /// For setting options before the first poll, and for what follows the result.
    CURL* handle() const { return _easy; }
    /// Gives the result once, when the transfer has ended.
    std::optional<CURLcode> poll();

private:
    CURL* _easy = curl_easy_init();
    CURLM* _multi = curl_multi_init();
};

}  // namespace trx
