// Random numbers that are the same with every compiler and standard library, which the standard
// distributions and std::shuffle are not. The generator is SplitMix64.
#pragma once

#include <cstdint>
#include <iterator>
#include <numeric>
#include <string_view>
#include <utility>
#include <vector>

namespace zuvelo::puzzles {

class Random {
public:
    // Each name gives its own stream of the seed, so that no piece of work depends on another.
    Random(std::uint64_t seed, std::string_view stream) : state_(seed) {
        for (const char letter : stream) state_ = next() ^ static_cast<unsigned char>(letter);
    }

    // A number from 0 to bound - 1.
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }

    template <typename Range>
    auto pick(const Range& choices) {
        return *std::next(choices.begin(), below(static_cast<int>(choices.size())));
    }

    // The numbers from 0 to count - 1 in a random order.
    std::vector<int> order(int count) {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        for (int last = count - 1; last > 0; --last) std::swap(numbers[last], numbers[below(last + 1)]);
        return numbers;
    }

private:
    std::uint64_t next() {
        state_ += 0x9e3779b97f4a7c15;
        std::uint64_t mixed = state_;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

    std::uint64_t state_;
};

}  // namespace zuvelo::puzzles
