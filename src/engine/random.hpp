/*
 * Wraps one 32-bit Mersenne Twister, so the same seed followed by the same calls repeats the same
 * results.
 */
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace zuvelo::engine {

// The app's one source of chance.
class Random {
public:
    void seed(std::int64_t seed) { generator_.seed(static_cast<std::uint32_t>(seed)); }

    // Both ends included.
    int between(int lowest, int highest) {
        // The lowest value must not exceed the highest.
        return std::uniform_int_distribution<int>(lowest, highest)(generator_);
    }

    void shuffle(std::vector<int>& list) {
        // Swaps each place, from the end, with a random one at or before it.
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
            std::swap(list[last], list[between(0, last)]);
        }
    }

private:
    std::mt19937 generator_;
};

}  // namespace zuvelo::engine
