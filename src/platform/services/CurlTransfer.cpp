#include "platform/services/CurlTransfer.hpp"

namespace trx {

CurlTransfer::CurlTransfer(const std::string& url) {
    curl_easy_setopt(_easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);  // else giving up would wait for a name look-up that hangs
    curl_multi_add_handle(_multi, _easy);
}

CurlTransfer::~CurlTransfer() {
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_multi_cleanup(_multi);
}

std::optional<CURLcode> CurlTransfer::poll() {
    int count = 0;
    curl_multi_perform(_multi, &count);
    const CURLMsg* message = curl_multi_info_read(_multi, &count);
    return message ? std::optional(message->data.result) : std::nullopt;
}

}  // namespace trx
