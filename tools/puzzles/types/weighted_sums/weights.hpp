// What cells weigh in Weighted Sums: the first of a line 1, the second 2, and so on.
#pragma once

#include "core/bits.hpp"

namespace zuvelo::puzzles {

constexpr int weightOf(Bits positions) {
    int weight = 0;
    for (; positions != 0; positions &= positions - 1) weight += std::countr_zero(positions) + 1;
    return weight;
}

}  // namespace zuvelo::puzzles
