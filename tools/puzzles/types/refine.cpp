/*
 * Searches by small steps: each round tweaks a copy, walks it through the ladder and compares the
 * open cells left with those of the best so far. The tweak is shown the board on which the solver
 * got stuck, and undiscoveredCells() lists the shaded or marked-on cells still hidden there.
 */
#include "types/refine.hpp"

#include <utility>

namespace zuvelo::puzzles {

std::optional<Puzzle> refine(Puzzle puzzle, Ladder ladder, int highestRung, Tweak tweak, Random& random) {
    const int patience = 2 * puzzle.grid.cellCount();
    Board reached = walkThrough(puzzle, ladder, highestRung).board;
    for (int fruitless = 0; !reached.solved(); ++fruitless) {
        if (fruitless == patience) return std::nullopt;
        Puzzle tweaked = puzzle;
        tweak(tweaked, reached, random);
        Board board = walkThrough(tweaked, ladder, highestRung).board;
        // A draw is kept too, so the search can drift sideways, but it still counts towards
        // `patience`; only a gain starts the count afresh.
        if (board.openCount() > reached.openCount()) continue;
        if (board.openCount() < reached.openCount()) fruitless = 0;
        puzzle = std::move(tweaked);
        reached = std::move(board);
    }
    return puzzle;
}

std::vector<int> undiscoveredCells(const Puzzle& puzzle, const Board& stuck) {
    std::vector<int> cells;
    for (int cell = 0; cell < puzzle.grid.cellCount(); ++cell) {
        if (stuck[cell] == Mark::Open && puzzle.solution[cell] == Mark::On) cells.push_back(cell);
    }
    return cells;
}

}  // namespace zuvelo::puzzles
