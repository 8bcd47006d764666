// Zeros & Ones and Blue & White: one puzzle but for its codes and the rule against equal lines.
// A cell is on when it holds a 1, or is blue.
#include <set>
#include <utility>

#include "solving/search.hpp"
#include "types/catalogue.hpp"
#include "types/two_colours/techniques.hpp"

namespace zuvelo::puzzles {
namespace {

// Given cells have digits of their own: a given 0 is written as 9 and a given 1 as 8, in the start
// and the solution alike. The plain 0 and 1 stand for cells that the player fills.
constexpr MarkCodes kGivenDigits{.off = "9", .on = "8"};
constexpr MarkCodes kDigits{.off = "0", .on = "1"};
constexpr MarkCodes kColours{.open = "-", .off = "W", .on = "B"};

// A beginner should have several places to go on from, so the easiest puzzles keep more than they need.
constexpr int kBeginnersGivenPercent = 40;

Puzzle readDigits(const Fields& fields, Grid grid) {
    return {grid, readMarks(fields, kStartField, grid, kGivenDigits),
            readSolution(fields, grid, [](const std::string& code) {
                // Either code means a 1. Whether it agrees with the start field shows only when
                // writeDigits() gives the record back.
                return code == kDigits.on || code == kGivenDigits.on;
            })};
}

Fields writeDigits(const Puzzle& puzzle) {
    const auto solved = [&](int cell) {
        const Mark given = puzzle.given[cell];
        // A cell solved as 1 is written "1" if it is open at the start and "8" if it is given.
        return given == Mark::Open ? kDigits.of(puzzle.solution[cell]) : kGivenDigits.of(given);
    };
    return {{kStartField, joinMarks(puzzle.given, kGivenDigits)},
            {kSolutionField, joinCodes(puzzle.grid.cellCount(), solved)}};
}

Puzzle readColours(const Fields& fields, Grid grid) {
    return {grid, readMarks(fields, kStartField, grid, kColours),
            readSolution(fields, grid, [](const std::string& code) { return code == kColours.on; })};
}

Fields writeColours(const Puzzle& puzzle) {
    return {{kStartField, joinMarks(puzzle.given, kColours)},
            {kSolutionField, joinMarks(puzzle.solution, kColours)}};
}

// A bit survives only if the next two are set as well: 0111 leaves 0001, while 1011 leaves
// nothing.
bool hasThreeInARow(Bits colour) {
    return (colour & (colour >> 1) & (colour >> 2)) != 0;
}

Rules balancedLines(const Puzzle& puzzle) {
    const int side = puzzle.grid.side;
    // Rows and columns are equally long, so one list of patterns serves them all. The side must be
    // even, or no pattern has half of its cells on.
    const std::vector<Bits> patterns = patternsWhere(side, [side](Bits on) {
        // The mask drops the bits beyond the line, which ~ sets and which would otherwise pass for
        // three in a row.
        return !hasThreeInARow(on) && !hasThreeInARow(lowBits(side) & ~on) && 2 * std::popcount(on) == side;
    });
    Rules rules{puzzle.given};
    for (int index = 0; index < puzzle.grid.lineCount(); ++index) {
        rules.tables.push_back({puzzle.grid.line(index).cells(), patterns});
    }
    return rules;
}

bool finishedLinesDiffer(Grid grid, const Marks& marks) {
    // The flag keeps rows and columns apart, as a row may equal a column.
    std::set<std::pair<bool, Marks>> seen;
    for (int index = 0; index < grid.lineCount(); ++index) {
        Marks line;
        for (const int cell : grid.line(index).cells()) line.push_back(marks[cell]);
        const bool isRow = index < grid.side;
        // Lines with open cells never enter the set, so marks that are only partly filled in can
        // be judged too.
        if (countOf(line, Mark::Open) == 0 && !seen.emplace(isRow, line).second) return false;
    }
    return true;
}

Rules balancedDistinctLines(const Puzzle& puzzle) {
    Rules rules = balancedLines(puzzle);
    // The grid is copied into the check because the rules may outlive the puzzle.
    rules.allows = [grid = puzzle.grid](const Marks& marks) { return finishedLinesDiffer(grid, marks); };
    return rules;
}

int givenCount(const Puzzle& puzzle) {
    return puzzle.grid.cellCount() - countOf(puzzle.given, Mark::Open);
}

// Takes away, in a random order, every given cell that the ladder up to `rung` can do without.
void thinOut(Puzzle& puzzle, Ladder ladder, int rung, int fewestGiven, Random& random) {
    // The ladder must solve the puzzle on entry. Each removal that breaks this is undone at once,
    // so it still holds at the end.
    for (const int cell : random.order(puzzle.grid.cellCount())) {
        if (puzzle.given[cell] == Mark::Open || givenCount(puzzle) <= fewestGiven) continue;
        puzzle.given[cell] = Mark::Open;
        if (!walkThrough(puzzle, ladder, rung).board.solved()) puzzle.given[cell] = puzzle.solution[cell];
    }
}

// Both types share this draft: it fills an empty grid at random under the rules, gives every cell,
// then thins the givens out. The rules and the ladder are template arguments so that each version
// is a plain function, as PuzzleType::draft needs.
template <auto RulesOf, auto LadderOf>
std::optional<Puzzle> draft(Grid grid, int difficulty, Random& random) {
    const Puzzle empty{grid, Marks(grid.cellCount(), Mark::Open)};
    const std::optional<Marks> solution = randomSolution(RulesOf(empty), random);
    if (!solution) return std::nullopt;

    Puzzle puzzle{grid, *solution, *solution};
    // A 6 by 6 grid at difficulty 1 keeps at least 36 * 40 / 100 = 14 givens; harder ones have no
    // lower limit.
    const int fewestGiven = difficulty == 1 ? grid.cellCount() * kBeginnersGivenPercent / 100 : 0;
    // Rung by rung, so that the slow techniques only have the last few cells to judge.
    for (int rung = 1; rung <= difficulty; ++rung) thinOut(puzzle, LadderOf(), rung, fewestGiven, random);
    return puzzle;
}

}  // namespace

// The difficulties 1 to 4 are also the rungs of the ladder, since draft() uses the difficulty as
// the highest rung. A new difficulty needs a technique on that rung to differ from the one below.
PuzzleType zerosAndOnes() {
    return {
        .code = "zvb",
        .name = "Zeros & Ones",
        .lists = listPerSide(4, {6, 8, 10, 12, 14}),
        .difficultyIsText = true,
        .read = readDigits,
        .write = writeDigits,
        .rules = balancedDistinctLines,
        .ladder = zerosAndOnesLadder(),
        .draft = draft<balancedDistinctLines, zerosAndOnesLadder>,
        .clueCount = givenCount,
    };
}

// Equal lines are allowed here, so the ladder must do without the look-alike technique, which
// would draw false conclusions. Its highest rung is 2, as is the highest difficulty.
PuzzleType blueAndWhite() {
    return {
        .code = "zv3ir",
        .name = "Blue & White",
        .lists = listPerSide(2, {6, 8, 10, 12, 14}),
        .read = readColours,
        .write = writeColours,
        .rules = balancedLines,
        .ladder = blueAndWhiteLadder(),
        .draft = draft<balancedLines, blueAndWhiteLadder>,
        .clueCount = givenCount,
    };
}

}  // namespace zuvelo::puzzles
