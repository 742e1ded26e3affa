#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace bake {

/// Calls `job(0)` … `job(count - 1)` on all cores. A job's exception is rethrown once all threads have stopped.
template <class Job>
void inParallel(size_t count, const Job& job) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t index; (index = next++) < count;) job(index);
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace bake
