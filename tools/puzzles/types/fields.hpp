// The comma-separated texts in which a record stores its grids and clues.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/puzzle.hpp"

namespace zuvelo::puzzles {

// A record that does not have the form the app reads.
class FormError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Texts by field name.
using Fields = std::map<std::string, std::string>;

inline constexpr const char* kStartField = "grid_puzzle";
inline constexpr const char* kSolutionField = "grid_solution";

// The fields that hold the clues of the rows and of the columns.
struct ClueFields {
    const char* rows;
    const char* columns;
};

// How a type writes the three marks. The app drops empty codes, so an open cell needs a code too.
struct MarkCodes {
    std::string_view open = " ";
    std::string_view off;
    std::string_view on;

    std::string of(Mark mark) const;
};

std::string joinCodes(int count, const std::function<std::string(int)>& codeAt);
std::string joinMarks(const Marks& marks, const MarkCodes& codes);
void writeLineClues(Fields& fields, ClueFields names, const Puzzle& puzzle);

// The readers throw FormError if the field is missing or holds another number of codes.
std::vector<std::string> readCodes(const Fields& fields, const std::string& name, int count);
std::vector<int> readNumbers(const Fields& fields, const std::string& name, int count, int base = 10);
// Any code other than those for on and off is read as open.
Marks readMarks(const Fields& fields, const std::string& name, Grid grid, const MarkCodes& codes);
// One mark a cell: on where the code passes the test, off elsewhere.
Marks readSolution(const Fields& fields, Grid grid, bool (*isOn)(const std::string& code));
std::vector<int> readLineClues(const Fields& fields, ClueFields names, Grid grid);

}  // namespace zuvelo::puzzles
