/*
 * Alternates between a request for headers, polled once a frame, and a pause of 15 seconds, and
 * dispatches a status only when it differs from the last one. The first probe waits for the next
 * turn, so listeners can be added after construction.
 */
#include "platform/services/HttpMonitor.hpp"

#include "platform/runtime/FrameLoop.hpp"
#include "platform/runtime/Timers.hpp"
#include "platform/services/CurlTransfer.hpp"

namespace trx {

namespace {
constexpr long patienceSeconds = 10;
}

HttpMonitor::HttpMonitor(std::string url) : _url(std::move(url)) {
    Timers::getInstance().nextTurn({this, &HttpMonitor::probe});
    FrameLoop::getInstance().on(FrameLoop::Phase::Timers).add(this, &HttpMonitor::poll);
}

HttpMonitor::~HttpMonitor() = default;

void HttpMonitor::probe() {
    // Schedules no further probe, so an empty address is reported once.
    if (_url.empty()) return report(false);
    _transfer = std::make_unique<CurlTransfer>(_url);
    _transfer->setOption(CURLOPT_NOBODY, 1L);
    _transfer->setOption(CURLOPT_TIMEOUT, patienceSeconds);
}

void HttpMonitor::poll() {
    const std::optional<CURLcode> result = _transfer ? _transfer->poll() : std::nullopt;
    if (!result) return;
    const long status = _transfer->responseCode();
    _transfer.reset();
    Timers::getInstance().after(pauseMilliseconds, {this, &HttpMonitor::probe});
    // A 404 counts as reachable, a 503 does not; a timeout already fails by its curl code.
    report(*result == CURLE_OK && status < 500);
}

void HttpMonitor::report(bool reachable) {
    // An empty _reachable differs from both true and false, so the first result is dispatched in
    // either case.
    if (std::exchange(_reachable, reachable) != reachable) statusReported.dispatch(reachable);
}

}  // namespace trx
