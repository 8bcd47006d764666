// A small set of positions, such as the shaded cells of one line, held in the bits of a word.
#pragma once

#include <bit>
#include <cstdint>

namespace zuvelo::puzzles {

using Bits = std::uint32_t;

constexpr Bits bitAt(int position) {
    return Bits{1} << position;
}

constexpr Bits lowBits(int count) {
    return bitAt(count) - 1;
}

constexpr bool hasBit(Bits bits, int position) {
    return (bits & bitAt(position)) != 0;
}

// Calls `visit` with `chosen` plus each way of picking `count` more positions out of `pool`.
template <typename Visit>
void forEachChoice(Bits pool, int count, const Visit& visit, Bits chosen = 0) {
    if (count == 0) {
        visit(chosen);
        return;
    }
    while (pool != 0) {
        const Bits lowest = bitAt(std::countr_zero(pool));
        pool ^= lowest;
        forEachChoice(pool, count - 1, visit, chosen | lowest);
    }
}

}  // namespace zuvelo::puzzles
