// The commands of zuvelo-puzzles. Each works on the databases of the given types in one directory, writes
// to `out` and answers the exit status.
#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "database/options.hpp"
#include "types/puzzle_type.hpp"

namespace zuvelo::puzzles {

struct Job {
    std::filesystem::path directory;
    std::vector<PuzzleType> types;
    Options options{};
};

// Makes the databases, or appends to the lists that are not full.
int generate(const Job& job, std::ostream& out);

// Names every bad record, and fails if there is one.
int verify(const Job& job, std::ostream& out);

// Prints the measured tables of docs/puzzles.md.
int report(const Job& job, std::ostream& out);

}  // namespace zuvelo::puzzles
