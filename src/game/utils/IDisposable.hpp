#pragma once

namespace trx {

/// Something whose life can be ended by whoever holds it.
class IDisposable {
public:
    virtual void _dispose() = 0;

protected:
    ~IDisposable() = default;
};

}  // namespace trx
