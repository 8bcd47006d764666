// Recognises a puzzle that is another one turned or mirrored.
#pragma once

#include "types/puzzle_type.hpp"

namespace zuvelo::puzzles {

// Equal for two puzzles exactly when they are twins.
Picture twinKey(const PuzzleType& type, const Puzzle& puzzle);

}  // namespace zuvelo::puzzles
