// How a person solves Pipework.
#pragma once

#include "solving/ladder.hpp"

namespace zuvelo::puzzles {

Ladder pipeworkLadder();

}  // namespace zuvelo::puzzles
