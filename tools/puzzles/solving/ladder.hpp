// The grader: solves a puzzle as a person would, always with the easiest technique that gets anywhere, and
// keeps a record of what that took.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "solving/board.hpp"

namespace zuvelo::puzzles {

struct Technique {
    std::string_view name;
    int rung;
    // The effort of one step with it, where writing down one mark counts 1.
    int cost;
    // Draws conclusions from the clues and the board. It never looks at the puzzle's solution.
    void (*apply)(const Puzzle&, Board&);
};

// The techniques of one puzzle type, easiest first.
using Ladder = std::span<const Technique>;

// How far a ladder got with a puzzle.
struct Walkthrough {
    Board board;
    std::vector<const Technique*> steps{};
    int effort = 0;

    // The highest rung used, or 0 if no step was taken.
    int rung() const;
    int stepsOnRung(int wanted) const;
};

Walkthrough walkThrough(const Puzzle& puzzle, Ladder ladder, int highestRung);

// The top rung: assumes a mark for one cell and follows the `simple` techniques. If they run into a
// contradiction within `longestChain` further marks, the cell gets the other mark.
void tryAssumption(const Puzzle& puzzle, Board& board, int cell, Ladder simple, int longestChain);

// A rule about one cell or one line becomes a technique in one of two ways. The obvious rules are applied
// everywhere in one step. The others have to be hunted for, so that each find is a step of its own.
template <typename Rule>
void untilFirstFind(const Board& board, int places, const Rule& rule) {
    const int open = board.openCount();
    for (int place = 0; place < places && board.openCount() == open; ++place) rule(place);
}

template <auto Rule>
void everyCell(const Puzzle& puzzle, Board& board) {
    for (int cell = 0; cell < puzzle.grid.cellCount(); ++cell) Rule(puzzle, board, cell);
}

template <auto Rule>
void everyLine(const Puzzle& puzzle, Board& board) {
    for (int index = 0; index < puzzle.grid.lineCount(); ++index) Rule(puzzle, board, index);
}

template <auto Rule>
void firstCell(const Puzzle& puzzle, Board& board) {
    untilFirstFind(board, puzzle.grid.cellCount(), [&](int cell) { Rule(puzzle, board, cell); });
}

template <auto Rule>
void firstLine(const Puzzle& puzzle, Board& board) {
    untilFirstFind(board, puzzle.grid.lineCount(), [&](int index) { Rule(puzzle, board, index); });
}

}  // namespace zuvelo::puzzles
