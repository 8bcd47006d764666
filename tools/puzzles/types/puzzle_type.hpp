// Everything the tool needs to know about one type of puzzle. Nothing outside this folder tells the types
// apart.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/random.hpp"
#include "solving/ladder.hpp"
#include "solving/rules.hpp"
#include "types/fields.hpp"

namespace zuvelo::puzzles {

// One list of the app's puzzle menu. A list with several sides holds them in equal shares.
struct List {
    int difficulty;
    std::vector<int> sides;
};

// A square picture of a puzzle that turns and mirrors with it, for telling twins.
using Picture = std::vector<int>;

// Shows each cell's symbol, given mark and solution.
Picture pictureOfCells(const Puzzle& puzzle);

struct PuzzleType {
    std::string_view code;
    std::string_view name;
    std::vector<List> lists;
    // The app expects "1" in some databases and 1 in the others.
    bool difficultyIsText = false;

    // `read` may be lenient, as a record is only accepted if `write` gives it back unchanged.
    Puzzle (*read)(const Fields&, Grid);
    Fields (*write)(const Puzzle&);

    Rules (*rules)(const Puzzle&);
    Ladder ladder;
    // What makes a puzzle unfit for the collection although it keeps the rules, if anything.
    std::optional<std::string> (*blemish)(const Puzzle&) = nullptr;

    // One try at a new puzzle. It need not be unique or of that difficulty: the caller checks.
    std::optional<Puzzle> (*draft)(Grid, int difficulty, Random&);

    int (*clueCount)(const Puzzle&);
    Picture (*picture)(const Puzzle&) = pictureOfCells;
    // False if swapping rows with columns is the only way to turn a puzzle into an equivalent one.
    bool mirrors = true;
};

// One list for each side at each difficulty from 1 to `difficulties`.
std::vector<List> listPerSide(int difficulties, const std::vector<int>& sides);

}  // namespace zuvelo::puzzles
