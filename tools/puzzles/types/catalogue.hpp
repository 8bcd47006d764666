// The six puzzle types of the collection.
#pragma once

#include <vector>

#include "types/puzzle_type.hpp"

namespace zuvelo::puzzles {

PuzzleType zerosAndOnes();
PuzzleType noDoubles();
PuzzleType weightedSums();
PuzzleType pipework();
PuzzleType blueAndWhite();
PuzzleType campsite();

inline std::vector<PuzzleType> allTypes() {
    return {zerosAndOnes(), noDoubles(), weightedSums(), pipework(), blueAndWhite(), campsite()};
}

}  // namespace zuvelo::puzzles
