/*
 * Climbs the ladder one step at a time, starting again from the easiest technique after each
 * success. The same stepping serves to grade a puzzle and to follow up an assumption on a trial
 * board.
 */
#include "solving/ladder.hpp"

#include <algorithm>

namespace zuvelo::puzzles {
namespace {

// Applies the easiest technique that marks something, and answers it; null when there is none.
const Technique* takeStep(const Puzzle& puzzle, Board& board, Ladder ladder, int highestRung) {
    const int open = board.openCount();
    for (const Technique& technique : ladder) {
        // Breaking off relies on the rungs never falling along the ladder. A contradicted board
        // takes no more marks.
        if (technique.rung > highestRung || board.contradicted()) break;
        technique.apply(puzzle, board);
        if (board.openCount() < open) return &technique;
    }
    return nullptr;
}

bool runsIntoContradiction(const Puzzle& puzzle, Board& board, Ladder simple, int longestChain) {
    // With 10 cells open and a chain of 3, the search gives up once fewer than 7 are open. The
    // assumed mark is already on the board and does not count.
    const int fewestOpen = board.openCount() - longestChain;
    while (takeStep(puzzle, board, simple, simple.back().rung) != nullptr) {
        if (board.openCount() < fewestOpen) return false;
    }
    return board.contradicted();
}

}  // namespace

int Walkthrough::rung() const {
    int highest = 0;
    for (const Technique* step : steps) highest = std::max(highest, step->rung);
    return highest;
}

int Walkthrough::stepsOnRung(int wanted) const {
    return static_cast<int>(std::ranges::count(steps, wanted, &Technique::rung));
}

// The steps point into the ladder, which therefore has to outlive the walkthrough.
Walkthrough walkThrough(const Puzzle& puzzle, Ladder ladder, int highestRung) {
    Walkthrough walk{Board(puzzle.given)};
    while (const int open = walk.board.openCount()) {
        const Technique* step = takeStep(puzzle, walk.board, ladder, highestRung);
        if (step == nullptr) break;
        walk.steps.push_back(step);
        // A technique of cost 5 that fills three cells adds 8.
        walk.effort += step->cost + open - walk.board.openCount();
    }
    return walk;
}

void tryAssumption(const Puzzle& puzzle, Board& board, int cell, Ladder simple, int longestChain) {
    if (board[cell] != Mark::Open) return;
    for (const Mark assumed : {Mark::On, Mark::Off}) {
        // Each assumption gets a fresh copy, so if neither fails the real board stays untouched.
        Board trial = board;
        trial.conclude(cell, assumed);
        if (runsIntoContradiction(puzzle, trial, simple, longestChain)) {
            return board.conclude(cell, opposite(assumed));
        }
    }
}

}  // namespace zuvelo::puzzles
