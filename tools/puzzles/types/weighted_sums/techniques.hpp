// How a person solves Weighted Sums.
#pragma once

#include "solving/ladder.hpp"

namespace zuvelo::puzzles {

Ladder weightedSumsLadder();

}  // namespace zuvelo::puzzles
