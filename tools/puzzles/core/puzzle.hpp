// One puzzle of any type. Every type comes down to a set of yes-or-no questions (is this cell a 1, shaded,
// a tent; does a pipe cross this edge), which lets all of them share one grader and one exhaustive search.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/grid.hpp"

namespace zuvelo::puzzles {

enum class Mark : std::uint8_t { Open, Off, On };
using Marks = std::vector<Mark>;

constexpr Mark markOf(bool on) {
    return on ? Mark::On : Mark::Off;
}

constexpr Mark opposite(Mark decided) {
    return markOf(decided == Mark::Off);
}

inline int countOf(const Marks& marks, Mark wanted) {
    return static_cast<int>(std::ranges::count(marks, wanted));
}

struct Puzzle {
    Grid grid;
    // The answers known from the start.
    Marks given{};
    Marks solution{};
    // What is printed in each cell, for the types that print something: a number, a piece, a tree.
    std::vector<int> symbols{};
    // The number beside each line, in the order of Grid::line, for the types that have them.
    std::vector<int> lineClues{};
};

}  // namespace zuvelo::puzzles
