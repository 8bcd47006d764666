// Checks a whole database: every record by itself, and the records against each other.
#pragma once

#include <string>
#include <vector>

#include "database/options.hpp"
#include "database/records.hpp"

namespace zuvelo::puzzles {

// One line for each bad record and each bad list; none if the database is fit to ship.
std::vector<std::string> findProblems(const PuzzleType& type, const Records& records, const Options& options);

}  // namespace zuvelo::puzzles
