/*
 * Turns marks, numbers and line clues into comma-separated texts and back. All writing goes
 * through joinCodes and all reading through readCodes, which checks the number of codes before a
 * reader interprets them. Line clues are one list in memory, rows before columns, but two fields
 * in a record.
 */
#include "types/fields.hpp"

#include <charconv>
#include <sstream>

#include <fmt/core.h>

namespace zuvelo::puzzles {

std::string MarkCodes::of(Mark mark) const {
    if (mark == Mark::Open) return std::string(open);
    return std::string(mark == Mark::On ? on : off);
}

std::string joinCodes(int count, const std::function<std::string(int)>& codeAt) {
    std::string text;
    for (int index = 0; index < count; ++index) {
        if (index > 0) text += ',';
        text += codeAt(index);
    }
    return text;
}

std::string joinMarks(const Marks& marks, const MarkCodes& codes) {
    return joinCodes(static_cast<int>(marks.size()), [&](int cell) { return codes.of(marks[cell]); });
}

void writeLineClues(Fields& fields, ClueFields names, const Puzzle& puzzle) {
    const int side = puzzle.grid.side;
    const auto cluesFrom = [&](int firstLine) {
        return joinCodes(side,
                         [&](int index) { return std::to_string(puzzle.lineClues[firstLine + index]); });
    };
    fields[names.rows] = cluesFrom(0);
    fields[names.columns] = cluesFrom(side);
}

std::vector<std::string> readCodes(const Fields& fields, const std::string& name, int count) {
    // Checked first because `at` would throw std::out_of_range, which is not a FormError.
    if (!fields.contains(name)) throw FormError(fmt::format("{} is missing", name));
    std::vector<std::string> codes;
    std::istringstream text(fields.at(name));
    // An empty code between two commas is kept, but getline yields none after a final comma:
    // "1,,2" gives three codes and "1,2," only two.
    for (std::string code; std::getline(text, code, ',');) codes.push_back(code);
    if (std::ssize(codes) != count) {
        throw FormError(fmt::format("{} holds {} codes, not {}", name, codes.size(), count));
    }
    return codes;
}

std::vector<int> readNumbers(const Fields& fields, const std::string& name, int count, int base) {
    std::vector<int> numbers;
    for (const std::string& code : readCodes(fields, name, count)) {
        // The narrow type limits the range to 0 to 255. A code such as "256" or "-1" makes
        // from_chars report an error and ends in the exception below.
        unsigned char number = 0;
        if (std::from_chars(code.data(), code.data() + code.size(), number, base).ec != std::errc{}) {
            throw FormError(fmt::format("{} holds the unknown code \"{}\"", name, code));
        }
        numbers.push_back(number);
    }
    return numbers;
}

Marks readMarks(const Fields& fields, const std::string& name, Grid grid, const MarkCodes& codes) {
    Marks marks;
    for (const std::string& code : readCodes(fields, name, grid.cellCount())) {
        marks.push_back(code == codes.on || code == codes.off ? markOf(code == codes.on) : Mark::Open);
    }
    return marks;
}

// The test is a plain function pointer, so a lambda passed here cannot capture anything.
Marks readSolution(const Fields& fields, Grid grid, bool (*isOn)(const std::string& code)) {
    Marks marks;
    for (const std::string& code : readCodes(fields, kSolutionField, grid.cellCount())) {
        marks.push_back(markOf(isOn(code)));
    }
    return marks;
}

// The columns must follow the rows, as writeLineClues looks for column `index` at `side + index`.
std::vector<int> readLineClues(const Fields& fields, ClueFields names, Grid grid) {
    std::vector<int> clues = readNumbers(fields, names.rows, grid.side);
    for (const int clue : readNumbers(fields, names.columns, grid.side)) clues.push_back(clue);
    return clues;
}

}  // namespace zuvelo::puzzles
