// The rules of one puzzle written down as data, for the exhaustive search. They say what a solution is and
// nothing about how to find one.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/bits.hpp"
#include "core/puzzle.hpp"

namespace zuvelo::puzzles {

// Some cells, and every pattern they may show together: bit k is set where cells[k] is on.
struct Table {
    std::vector<int> cells;
    std::vector<Bits> patterns;
};

struct Rules {
    Marks given;
    std::vector<Table> tables{};
    // Cells numbered on from the end of `given` that help to state a rule and are no part of a solution.
    int hiddenCells = 0;
    // A rule too wide for a table. It is also shown unfinished marks, and must accept them as long as any way
    // of finishing them keeps the rule.
    std::function<bool(const Marks&)> allows = [](const Marks&) { return true; };

    int addHiddenCell() { return static_cast<int>(given.size()) + hiddenCells++; }

    template <typename Predicate>
    void require(std::vector<int> cells, Predicate holds);
};

template <typename Predicate>
std::vector<Bits> patternsWhere(int width, Predicate holds) {
    std::vector<Bits> patterns;
    for (Bits pattern = 0; pattern < bitAt(width); ++pattern) {
        if (holds(pattern)) patterns.push_back(pattern);
    }
    return patterns;
}

template <typename Predicate>
void Rules::require(std::vector<int> cells, Predicate holds) {
    std::vector<Bits> patterns = patternsWhere(static_cast<int>(cells.size()), holds);
    tables.push_back({std::move(cells), std::move(patterns)});
}

// Whether the cells of `grid` that are not marked `blocked` all hang together by their sides.
bool allConnected(Grid grid, const Marks& marks, Mark blocked);

}  // namespace zuvelo::puzzles
