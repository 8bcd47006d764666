// How a person solves Campsite.
#pragma once

#include "solving/ladder.hpp"

namespace zuvelo::puzzles {

Ladder campsiteLadder();

}  // namespace zuvelo::puzzles
