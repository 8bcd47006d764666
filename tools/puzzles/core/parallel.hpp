// Spreads independent pieces of work over threads.
#pragma once

#include <atomic>
#include <cstddef>
#include <future>
#include <vector>

namespace zuvelo::puzzles {

// Calls `work` once with each index below `count`, and rethrows what it throws.
template <typename Work>
void parallelFor(std::size_t count, unsigned threads, const Work& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) work(index);
    };
    std::vector<std::future<void>> workers(threads);
    for (auto& worker : workers) worker = std::async(std::launch::async, drain);
    for (auto& worker : workers) worker.get();
}

}  // namespace zuvelo::puzzles
