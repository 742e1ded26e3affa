#pragma once

namespace trx {

/// Tells the advertisers that the application has started, so that they can count installations.
class AdvertReporting {
public:
    virtual ~AdvertReporting() = default;

    virtual void initialize() = 0;
    virtual void reportApplicationStarted() = 0;
};

}  // namespace trx
