// The JSON records of a puzzle database, and its file.
#pragma once

#include <cstddef>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "types/puzzle_type.hpp"

namespace zuvelo::puzzles {

using Record = nlohmann::ordered_json;
using Records = std::vector<Record>;

// What a record says.
struct Entry {
    Puzzle puzzle;
    int difficulty = 0;
};

// How many of the entries belong to the list.
int sizeOf(const List& list, const std::vector<Entry>& entries);

// Ids count from 1: the record at index k has the id k + 1.
Record toRecord(const PuzzleType& type, const Entry& entry, std::size_t index);
// Throws FormError unless the record is exactly what toRecord would write.
Entry fromRecord(const PuzzleType& type, const Record& record, std::size_t index);
// As fromRecord, with the id of the bad record in the error.
std::vector<Entry> fromRecords(const PuzzleType& type, const Records& records);

std::filesystem::path databasePath(const std::filesystem::path& directory, const PuzzleType& type);
// Throws FormError if the file cannot be read or is no JSON array.
Records loadRecords(const std::filesystem::path& file);
// Writes one record a line. The file is replaced only once all of it is written.
void saveRecords(const std::filesystem::path& file, const Records& records);

}  // namespace zuvelo::puzzles
