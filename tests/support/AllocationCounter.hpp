#pragma once

namespace trx {

/// Counts this thread's heap allocations from its construction on.
class AllocationCounter {
public:
    AllocationCounter();
    long count() const;

private:
    long _start;
};

}  // namespace trx
