// What the command line can set.
#pragma once

#include <algorithm>
#include <cstdint>
#include <thread>

namespace zuvelo::puzzles {

struct Options {
    int puzzlesPerList = 100;
    // The default is the seed of the shipped databases.
    std::uint64_t seed = 1;
    unsigned threads = std::max(1U, std::thread::hardware_concurrency());
};

}  // namespace zuvelo::puzzles
