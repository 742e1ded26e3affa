/*
 * Runs one libcurl transfer through a table of function pointers that dlopen() and dlsym() fill.
 * The constructor puts an easy handle into a multi handle of its own; poll() drives it and reads
 * the result from the multi handle's messages. If the library or a handle cannot be had, _failed
 * is set, and later calls do nothing, return 0 or give CURLE_FAILED_INIT.
 */
#include "platform/services/CurlTransfer.hpp"

#include "platform/core/ErrorEdge.hpp"

#include <dlfcn.h>

#include <string>

namespace trx {

namespace {

/// The functions of libcurl that a transfer calls, found in the library once it is loaded.
struct Curl {
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    CURLcode (*easySend)(CURL*, const void*, std::size_t, std::size_t*) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    CURLM* (*multiInit)() = nullptr;
    CURLMcode (*multiAddHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiRemoveHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiPerform)(CURLM*, int*) = nullptr;
    CURLMsg* (*multiInfoRead)(CURLM*, int*) = nullptr;
    CURLMcode (*multiCleanup)(CURLM*) = nullptr;

    // curl() hands out either a full table or an empty one, so one pointer can stand for all.
    bool loaded() const { return multiCleanup != nullptr; }
};

// The signature is deduced from the field that is passed in, so the field's type must match the C
// function exactly; the cast checks nothing.
template <typename Function>
bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

/// Loads the library at the first call; stays loaded to the end of the process, as libcurl cannot be unloaded safely.
const Curl& curl() {
    // A static local is initialised once, even with several threads, so a failure is remembered
    // too: it is printed once, and later transfers do not try again.
    static const Curl functions = [] {
        Curl found;
        // RTLD_NOW resolves the library's functions here, so an unresolved one fails the load and
        // not a running transfer. RTLD_LOCAL keeps its symbols out of the lookups of libraries
        // loaded later.
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* why = dlerror();
            printProblem(std::string("the network is off: cannot load libcurl: ") + (why ? why : "unknown error"));
            return found;
        }
        const bool complete =
            find(library, "curl_easy_init", found.easyInit) && find(library, "curl_easy_setopt", found.easySetopt) &&
            find(library, "curl_easy_getinfo", found.easyGetinfo) && find(library, "curl_easy_send", found.easySend) &&
            find(library, "curl_easy_cleanup", found.easyCleanup) &&
            find(library, "curl_multi_init", found.multiInit) &&
            find(library, "curl_multi_add_handle", found.multiAddHandle) &&
            find(library, "curl_multi_remove_handle", found.multiRemoveHandle) &&
            find(library, "curl_multi_perform", found.multiPerform) &&
            find(library, "curl_multi_info_read", found.multiInfoRead) &&
            find(library, "curl_multi_cleanup", found.multiCleanup);
        if (!complete) printProblem("the network is off: libcurl lacks a function that transfers need");
        return complete ? found : Curl{};
    }();
    return functions;
}

}  // namespace

CurlTransfer::CurlTransfer(const std::string& url) {
    const Curl& library = curl();
    if (library.loaded()) {
        _easy = library.easyInit();
        _multi = library.multiInit();
    }
    // One handle may exist without the other; the destructor frees whichever was made.
    _failed = !_easy || !_multi;
    if (_failed) return;
    library.easySetopt(_easy, CURLOPT_URL, url.c_str());
    // An address with another scheme, such as file or ftp, ends in an error.
    library.easySetopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    library.easySetopt(_easy, CURLOPT_QUICK_EXIT, 1L);  // else giving up would wait for a name look-up that hangs
    library.multiAddHandle(_multi, _easy);
}

CurlTransfer::~CurlTransfer() {
    const Curl& library = curl();
    // libcurl asks for this order: the easy handle leaves the multi handle, then is cleaned up,
    // and the multi handle goes last.
    if (_multi && _easy) library.multiRemoveHandle(_multi, _easy);
    if (_easy) library.easyCleanup(_easy);
    if (_multi) library.multiCleanup(_multi);
}

// libcurl reads numeric options as long from its variable arguments, so the parameter must not
// become an int.
void CurlTransfer::setOption(CURLoption option, long value) {
    if (!_failed) curl().easySetopt(_easy, option, value);
}

// libcurl copies most strings, but for a few options, such as CURLOPT_POSTFIELDS, it keeps the
// pointer, and the text must then outlive the transfer.
void CurlTransfer::setOption(CURLoption option, const char* value) {
    if (!_failed) curl().easySetopt(_easy, option, value);
}

std::optional<CURLcode> CurlTransfer::poll() {
    if (_failed) return CURLE_FAILED_INIT;
    int count = 0;
    curl().multiPerform(_multi, &count);
    // An unfinished transfer has left no message, which gives nullopt. Reading takes the message
    // off the queue, so a poll after the result gives nullopt again. The count is not needed, as
    // the multi handle holds a single transfer.
    const CURLMsg* message = curl().multiInfoRead(_multi, &count);
    return message ? std::optional(message->data.result) : std::nullopt;
}

long CurlTransfer::responseCode() const {
    long status = 0;
    if (!_failed) curl().easyGetinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

CURLcode CurlTransfer::send(std::string_view bytes, std::size_t& sent) {
    sent = 0;
    if (_failed) return CURLE_FAILED_INIT;
    // May take only part of the bytes, so the caller goes on from `sent`. CURLE_AGAIN means that
    // the socket is not ready and the call must be repeated later.
    return curl().easySend(_easy, bytes.data(), bytes.size(), &sent);
}

}  // namespace trx
