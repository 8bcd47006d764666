// The trees of a Campsite puzzle, which are its cell symbols.
#pragma once

#include "core/puzzle.hpp"

namespace zuvelo::puzzles {

inline constexpr int kNoTree = 0;
inline constexpr int kTree = 1;

inline bool isTree(const Puzzle& puzzle, int cell) {
    return puzzle.symbols[cell] == kTree;
}

inline Neighbours treesBeside(const Puzzle& puzzle, int cell) {
    return puzzle.grid.beside(cell).where([&](int next) { return isTree(puzzle, next); });
}

}  // namespace zuvelo::puzzles
