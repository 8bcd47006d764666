/*
 * Turns the comma-separated fields of one puzzle's database entry into codes and numbers. Both the
 * grid and the clue reader go through split, which insists on an exact count, and whatever does
 * not fit ends in reject, which throws.
 */
#include "puzzle/record.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/strings.hpp"

namespace zuvelo::puzzle {

// With a side of 0, split would find no codes, expect none and accept that, so an empty grid is
// rejected here as well.
Record::Record(const mod::PuzzleDatabase& database, const mod::PuzzleEntry& entry)
    : fields_(database.record(entry.puzzle_id)), entry_(entry) {
    // From here on the side can be trusted: there really are that many cells.
    if (grid("grid_puzzle").empty()) reject("boxes");
}

Codes Record::grid(const std::string& field) const {
    const auto n = static_cast<std::size_t>(side());
    return split(field, n * n);
}

std::vector<int> Record::clues(const std::string& rowsField, const std::string& columnsField) const {
    std::vector<int> numbers;
    // With side 5, numbers 0 to 4 belong to the rows and 5 to 9 to the columns.
    for (const std::string& field : {rowsField, columnsField}) {
        for (const std::string& text : split(field, side())) {
            const auto number = engine::parseDigits(text);
            if (!number) reject(field);
            numbers.push_back(*number);
        }
    }
    return numbers;
}

Codes Record::split(const std::string& field, std::size_t count) const {
    // A field without text becomes "", which yields no codes and so fails the count below.
    const std::string text = engine::textOf(engine::fieldOf(fields_, field)).value_or("");
    Codes codes;
    for (const std::string_view code : engine::split(text, ',')) {
        // Empty pieces are dropped, so "1,2," gives two codes, not three.
        if (!code.empty()) codes.emplace_back(code);
    }
    if (codes.size() != count) reject(field);
    return codes;
}

void Record::reject(const std::string& field) const {
    throw std::runtime_error(fmt::format("Puzzle {} has no sound {}", entry_.puzzle_id, field));
}

}  // namespace zuvelo::puzzle
