// How a person solves Zeros & Ones and Blue & White.
#pragma once

#include "solving/ladder.hpp"

namespace zuvelo::puzzles {

Ladder zerosAndOnesLadder();
Ladder blueAndWhiteLadder();

}  // namespace zuvelo::puzzles
