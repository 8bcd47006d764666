// The standard that each puzzle has to meet, when it is made and whenever it is verified.
#pragma once

#include <optional>
#include <string>

#include "types/puzzle_type.hpp"

namespace zuvelo::puzzles {

// The first thing found wrong with the puzzle as one of that difficulty, worded to follow its name.
std::optional<std::string> findFault(const PuzzleType& type, const Puzzle& puzzle, int difficulty);

}  // namespace zuvelo::puzzles
