#pragma once

#include <string>
#include <vector>

#include "mod/puzzle_database.hpp"
#include "puzzle/position.hpp"

namespace zuvelo::puzzle {

// One puzzle's record in its database. Whatever finds that it breaks its form throws.
class Record {
public:
    Record(const mod::PuzzleDatabase& database, const mod::PuzzleEntry& entry);

    int side() const { return entry_.pzl_boxes; }
    // A code for every cell.
    Codes grid(const std::string& field) const;
    // A number for every line: the rows from the top, then the columns from the left.
    std::vector<int> clues(const std::string& rowsField, const std::string& columnsField) const;
    [[noreturn]] void reject(const std::string& field) const;

private:
    Codes split(const std::string& field, std::size_t count) const;

    const Json& fields_;
    mod::PuzzleEntry entry_;
};

}  // namespace zuvelo::puzzle
