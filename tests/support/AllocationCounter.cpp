/*
 * Keeps a running total of allocations for each thread, raised by the sanitizer's hook or by a
 * replaced operator new, depending on the build. A counter notes the total when constructed and
 * reports the growth since, so several can overlap.
 */
#include "support/AllocationCounter.hpp"

#include <cstdlib>
#include <new>

namespace {
thread_local long allocations = 0;
}

#ifdef __SANITIZE_ADDRESS__

// The sanitizer owns the allocator, and calls this after every allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

#else

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// The replaced operator new takes its memory from malloc, so both forms of delete must return it
// with free.
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

namespace trx {

AllocationCounter::AllocationCounter() : _start(allocations) {}

long AllocationCounter::count() const {
    return allocations - _start;
}

}  // namespace trx
