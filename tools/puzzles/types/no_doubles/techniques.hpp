// How a person solves No Doubles.
#pragma once

#include "solving/ladder.hpp"

namespace zuvelo::puzzles {

Ladder noDoublesLadder();

}  // namespace zuvelo::puzzles
