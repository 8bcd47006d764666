/*
 * Turns entries into JSON records and back, and moves whole databases between memory and disk.
 * toRecord sets the format: fromRecord reads the heading, lets the type read its text fields on a
 * grid of that side, then writes the entry out again and compares. Bad content surfaces as
 * FormError, a failed write as std::runtime_error.
 */
#include "database/records.hpp"

#include <algorithm>
#include <fstream>

#include <fmt/core.h>

namespace zuvelo::puzzles {
namespace {

constexpr const char* kIdField = "pzl_id";
constexpr const char* kSideField = "boxes";
constexpr const char* kDifficultyField = "difficulty";

// Types differ in how they store the number: 3 is written as "3" or as 3. JSON text and numbers
// never compare equal, so the wrong kind matches no list.
Record difficultyValue(const PuzzleType& type, int difficulty) {
    return type.difficultyIsText ? Record(std::to_string(difficulty)) : Record(difficulty);
}

// An entry with just the side and the difficulty that the record names.
Entry readHeading(const PuzzleType& type, const Record& record) {
    // A missing field becomes null, which equals no side or difficulty and so ends in the error
    // below.
    const Record side = record.value(kSideField, Record());
    const Record difficulty = record.value(kDifficultyField, Record());
    for (const List& list : type.lists) {
        for (const int listed : list.sides) {
            if (side == listed && difficulty == difficultyValue(type, list.difficulty)) {
                return {Puzzle{Grid{listed}}, list.difficulty};
            }
        }
    }
    throw FormError(fmt::format("no list has the side {} at difficulty {}", side.dump(), difficulty.dump()));
}

}  // namespace

// The sides of a list share one count: with sides 6 and 8, three entries of the one and four of
// the other make 7.
int sizeOf(const List& list, const std::vector<Entry>& entries) {
    return static_cast<int>(std::ranges::count_if(entries, [&](const Entry& entry) {
        return entry.difficulty == list.difficulty &&
               std::ranges::count(list.sides, entry.puzzle.grid.side) > 0;
    }));
}

Record toRecord(const PuzzleType& type, const Entry& entry, std::size_t index) {
    Record record;
    record[kIdField] = index + 1;
    record[kSideField] = entry.puzzle.grid.side;
    record[kDifficultyField] = difficultyValue(type, entry.difficulty);
    for (const auto& [name, text] : type.write(entry.puzzle)) record[name] = text;
    return record;
}

Entry fromRecord(const PuzzleType& type, const Record& record, std::size_t index) {
    if (!record.is_object()) throw FormError("is no JSON object");
    Fields fields;
    for (const auto& [name, value] : record.items()) {
        if (value.is_string()) fields[name] = value.get<std::string>();
    }
    Entry entry = readHeading(type, record);
    entry.puzzle = type.read(fields, entry.puzzle.grid);

    const Record proper = toRecord(type, entry, index);
    for (const auto& [name, value] : proper.items()) {
        // A missing field reads as null and fails here too, as does an id out of sequence.
        if (record.value(name, Record()) != value) throw FormError(fmt::format("{} is malformed", name));
    }
    // The proper fields are all present by now, so a different size means extra ones.
    if (record.size() != proper.size()) throw FormError("has a field that does not belong");
    return entry;
}

std::vector<Entry> fromRecords(const PuzzleType& type, const Records& records) {
    std::vector<Entry> entries;
    try {
        for (const Record& record : records) entries.push_back(fromRecord(type, record, entries.size()));
    } catch (const FormError& error) {
        // The bad entry was not added, so after two good ones the error names #3.
        throw FormError(fmt::format("{} #{}: {}", type.code, entries.size() + 1, error.what()));
    }
    return entries;
}

std::filesystem::path databasePath(const std::filesystem::path& directory, const PuzzleType& type) {
    return directory / fmt::format("puzzles_{}.json", type.code);
}

Records loadRecords(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw FormError(fmt::format("{} cannot be read", file.string()));
    // Malformed JSON gives a discarded value instead of throwing, and that is no array either.
    const Record all = Record::parse(stream, nullptr, /*allow_exceptions=*/false);
    if (!all.is_array()) throw FormError(fmt::format("{} is no JSON array", file.string()));
    return all.get<Records>();
}

void saveRecords(const std::filesystem::path& file, const Records& records) {
    std::filesystem::path unfinished = file;
    unfinished += ".part";
    std::ofstream stream(unfinished, std::ios::binary);
    stream << '[';
    // The address tells which record is first, so the loop has to take references, not copies.
    for (const Record& record : records)
        stream << (&record == records.data() ? "\n" : ",\n") << record.dump();
    stream << "\n]\n";
    // Closing flushes, so a late write error is seen before the rename and the old file survives.
    stream.close();
    if (!stream) throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
    std::filesystem::rename(unfinished, file);
}

}  // namespace zuvelo::puzzles
