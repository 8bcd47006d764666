// Turns a random puzzle into a solvable one, for the types whose clues all follow from the solution, so that
// there are no clues to add or take away.
#pragma once

#include <optional>
#include <vector>

#include "core/random.hpp"
#include "solving/ladder.hpp"

namespace zuvelo::puzzles {

// Changes a puzzle a little, at or near a cell that the solver could not decide.
using Tweak = void (*)(Puzzle&, const Board& stuck, Random&);

// Tweaks the puzzle, keeping each change that leaves no more cells undecided, until the ladder up to
// `highestRung` solves it. Gives up when tweaking has stopped helping.
std::optional<Puzzle> refine(Puzzle puzzle, Ladder ladder, int highestRung, Tweak tweak, Random& random);

// The cells that are on in the solution and that the solver could not decide.
std::vector<int> undiscoveredCells(const Puzzle& puzzle, const Board& stuck);

}  // namespace zuvelo::puzzles
