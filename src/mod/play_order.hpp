#pragma once

#include <span>
#include <vector>

#include "mod/services.hpp"

// The order in which the list offers the puzzles of a difficulty: shuffled once for each installation.
namespace zuvelo::mod {

// Makes each type's play orders that the settings lack or hold as no list. For a type that lacks none,
// lengthens those that are shorter than the database, with the ids that they lack. Never shuffles what is
// stored.
void puzzleOrder(Services& services, std::span<const PuzzleType> types);

// Empty when the settings hold none.
std::vector<int> storedPlayOrder(const Settings& settings, const PuzzleType& type, int difficulty);

}  // namespace zuvelo::mod
