// Measures how hard the puzzles of a database are.
#pragma once

#include <string>
#include <vector>

#include "database/records.hpp"

namespace zuvelo::puzzles {

// The puzzles of one side and difficulty. All figures but the count are medians.
struct Shelf {
    int side;
    int difficulty;
    int count;
    int clues;
    int effort;
    // The steps taken on the rung that gives the difficulty.
    int hardSteps;
};

// Ordered by side, then by difficulty.
std::vector<Shelf> survey(const PuzzleType& type, const std::vector<Entry>& entries);

std::string markdownTable(const std::vector<Shelf>& shelves);

}  // namespace zuvelo::puzzles
