// Fills the lists of a database with new puzzles.
#pragma once

#include <cstddef>
#include <functional>

#include "database/options.hpp"
#include "database/records.hpp"

namespace zuvelo::puzzles {

// Told how many of the wanted puzzles are made; called from any thread, but by one at a time.
using Progress = std::function<void(std::size_t made, std::size_t wanted)>;

// Appends records until every list is full. The records that are there stay as they are, since saved games
// and best times refer to their ids. The result does not depend on the number of threads.
void fillLists(const PuzzleType& type, Records& records, const Options& options, const Progress& progress);

}  // namespace zuvelo::puzzles
