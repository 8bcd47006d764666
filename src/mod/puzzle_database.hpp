#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json_store.hpp"
#include "mod/puzzle_type.hpp"

namespace zuvelo::mod {

// What the list knows of a puzzle.
struct PuzzleEntry {
    int puzzle_id = 0;
    int pzl_boxes = 0;  // The side of its grid.
    int pzl_difficulty = 0;
};

// One type's puzzles, parsed once a run. A puzzle's id is its position, counted from 1.
class PuzzleDatabase {
public:
    // Throws when the file is missing or no JSON list.
    PuzzleDatabase(engine::Resources& resources, const PuzzleType& type);

    int size() const { return static_cast<int>(records_.size()); }
    // Null for an id without a record.
    const engine::Json& record(int id) const;
    // Nothing for an id without a sound record.
    std::optional<PuzzleEntry> entry(int id) const;
    // In the order of the database.
    std::vector<int> idsOfDifficulty(int difficulty) const;

private:
    DifficultyForm difficultyForm_;
    engine::Json records_;
};

// An id, side or difficulty, which a file may hold as a number or as its digits.
std::optional<int> countOf(const engine::Json& value);

}  // namespace zuvelo::mod
