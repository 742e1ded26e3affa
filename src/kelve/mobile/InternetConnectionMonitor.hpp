#pragma once

#include "platform/core/Signal.hpp"

#include <memory>
#include <string>

namespace trx {

class UrlMonitor;

/// Keeps the last answer to whether one web address can be reached.
class InternetConnectionMonitor : public Owner {
public:
    explicit InternetConnectionMonitor(std::string address);
    ~InternetConnectionMonitor();

    /// Starts watching afresh; isOnline() keeps its value until the next report.
    void _checkConnection();
    /// False before the first report.
    bool isOnline() const { return _online; }

    Signal<bool> connectionStateChange_Sig;

private:
    std::string _address;
    std::unique_ptr<UrlMonitor> _monitor;
    bool _online = false;
};

}  // namespace trx
