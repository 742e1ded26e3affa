#pragma once

#include "platform/core/Signal.hpp"

namespace trx {

/// Watches, from its construction to its destruction, whether an address can be reached.
class UrlMonitor : public Owner {
public:
    virtual ~UrlMonitor() = default;

    /// The first answer, and every change after it.
    Signal<bool> statusReported;
};

}  // namespace trx
