#pragma once

#include "platform/services/UrlMonitor.hpp"

#include <memory>
#include <optional>
#include <string>

namespace trx {

class CurlTransfer;

/// Asks for the address's headers now and then, a little in each frame. Any answer but a server error counts as
/// reachable. With an empty address it reports offline and makes no request.
class HttpMonitor : public UrlMonitor {
public:
    static constexpr double pauseMilliseconds = 15000;

    explicit HttpMonitor(std::string url);
    ~HttpMonitor() override;

private:
    void probe();
    void poll();
    void report(bool reachable);

    std::string _url;
    std::unique_ptr<CurlTransfer> _transfer;
    std::optional<bool> _reachable;
};

}  // namespace trx
