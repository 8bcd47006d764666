/*
 * Loads one type's puzzle records from a JSON list and finds them by id or by difficulty. The
 * records stay as raw JSON and their fields are converted at each lookup, so a damaged record
 * yields nothing when asked for instead of stopping the load.
 */
#include "mod/puzzle_database.hpp"

#include <stdexcept>
#include <utility>

#include "engine/strings.hpp"
#include "mod/vars.hpp"

namespace zuvelo::mod {

using engine::fieldOf;

std::optional<int> countOf(const Json& value) {
    return engine::parseDigits(engine::textOf(value).value_or(""));
}

PuzzleDatabase::PuzzleDatabase(engine::Resources& resources, const PuzzleType& type)
    : difficultyForm_(type.difficultyForm) {
    const std::string path = dataDir + type.key("puzzles") + ".json";
    auto records = engine::decodeJson(resources.read(path).value_or(""));
    if (!records || !records->is_array()) {
        throw std::runtime_error("The puzzle database " + path + " is missing or damaged");
    }
    records_ = std::move(*records);
}

const Json& PuzzleDatabase::record(int id) const {
    static const Json kNoRecord;
    // Id 1 is index 0. The null record is static so that the returned reference stays valid.
    return id >= 1 && id <= size() ? records_[id - 1] : kNoRecord;
}

std::optional<PuzzleEntry> PuzzleDatabase::entry(int id) const {
    const Json& fields = record(id);
    const auto puzzleId = countOf(fieldOf(fields, "pzl_id"));
    const auto boxes = countOf(fieldOf(fields, "boxes"));
    const auto difficulty = countOf(fieldOf(fields, "difficulty"));
    if (!puzzleId || !boxes || !difficulty) return std::nullopt;
    return PuzzleEntry{*puzzleId, *boxes, *difficulty};
}

std::vector<int> PuzzleDatabase::idsOfDifficulty(int difficulty) const {
    // JSON comparison is strict about type: "2" does not equal 2, so a type with the wrong
    // difficultyForm would get an empty list.
    const Json wanted =
        difficultyForm_ == DifficultyForm::text ? Json(std::to_string(difficulty)) : Json(difficulty);
    std::vector<int> ids;
    for (const Json& fields : records_) {
        if (fieldOf(fields, "difficulty") != wanted) continue;
        if (const auto id = countOf(fieldOf(fields, "pzl_id"))) ids.push_back(*id);
    }
    return ids;
}

}  // namespace zuvelo::mod
