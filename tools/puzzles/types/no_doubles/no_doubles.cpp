// No Doubles. A cell is on when it is shaded, and its symbol is its number.
#include <utility>

#include <fmt/core.h>

#include "types/catalogue.hpp"
#include "types/no_doubles/techniques.hpp"
#include "types/no_doubles/walls.hpp"
#include "types/refine.hpp"

namespace zuvelo::puzzles {
namespace {

Puzzle read(const Fields& fields, Grid grid) {
    const std::vector<int> numbers = readNumbers(fields, kStartField, grid.cellCount());
    if (std::ranges::min(numbers) < 1 || std::ranges::max(numbers) > grid.side) {
        throw FormError(fmt::format("{} holds a number outside 1 to {}", kStartField, grid.side));
    }
    const auto isLetter = [](const std::string& code) { return code >= "a"; };
    return {grid, Marks(grid.cellCount(), Mark::Open), readSolution(fields, grid, isLetter), numbers};
}

Fields write(const Puzzle& puzzle) {
    const auto number = [&](int cell) { return std::to_string(puzzle.symbols[cell]); };
    const auto solved = [&](int cell) {
        const char letter = static_cast<char>('a' + puzzle.symbols[cell] - 1);
        return puzzle.solution[cell] == Mark::On ? std::string(1, letter) : number(cell);
    };
    return {{kStartField, joinCodes(puzzle.grid.cellCount(), number)},
            {kSolutionField, joinCodes(puzzle.grid.cellCount(), solved)}};
}

Rules rulesOf(const Puzzle& puzzle) {
    const Grid grid = puzzle.grid;
    Rules rules{puzzle.given};
    for (int index = 0; index < grid.lineCount(); ++index) {
        const Line line = grid.line(index);
        for (int second = 1; second < line.length; ++second) {
            rules.require({line[second - 1], line[second]}, [](Bits shaded) { return shaded != 0b11; });
            for (int first = 0; first < second; ++first) {
                if (puzzle.symbols[line[first]] != puzzle.symbols[line[second]]) continue;
                rules.require({line[first], line[second]}, [](Bits shaded) { return shaded != 0b00; });
            }
        }
    }
    rules.allows = [grid](const Marks& marks) { return allConnected(grid, marks, Mark::On); };
    return rules;
}

// The rules do not forbid shading a number that has no double. A solution can therefore only be the single
// one if there is no room for another shaded cell.
Marks fullShading(Grid grid, Random& random) {
    Marks shading(grid.cellCount());
    Walls walls(grid);
    for (const int cell : random.order(grid.cellCount())) shading[cell] = markOf(walls.shade(cell));
    return shading;
}

// Fills `numbers` from `cell` to the end of its row, so that no line holds a number twice. Finished rows
// never have to be taken back: they always leave a way to fill the next.
bool fillRow(Grid grid, std::vector<int>& numbers, int cell, Random& random) {
    Bits used = 0;
    for (const Line line : grid.linesThrough(cell)) {
        for (int position = 0; line[position] < cell; ++position) used |= bitAt(numbers[line[position]]);
    }
    for (const int choice : random.order(grid.side)) {
        numbers[cell] = choice + 1;
        if (hasBit(used, numbers[cell])) continue;
        if (grid.columnOf(cell) == grid.side - 1 || fillRow(grid, numbers, cell + 1, random)) return true;
    }
    return false;
}

// Gives a shaded cell the number of a kept cell in its row or column: the reason for shading it.
void makeDouble(Puzzle& puzzle, int shaded, Random& random) {
    std::vector<int> numbers;
    for (const Line line : puzzle.grid.linesThrough(shaded)) {
        for (const int cell : line.cells()) {
            if (puzzle.solution[cell] == Mark::Off) numbers.push_back(puzzle.symbols[cell]);
        }
    }
    puzzle.symbols[shaded] = random.pick(numbers);
}

void renumberOneCell(Puzzle& puzzle, const Board& stuck, Random& random) {
    makeDouble(puzzle, random.pick(undiscoveredCells(puzzle, stuck)), random);
}

std::optional<Puzzle> draft(Grid grid, int difficulty, Random& random) {
    Puzzle puzzle{grid, Marks(grid.cellCount(), Mark::Open), fullShading(grid, random),
                  std::vector<int>(grid.cellCount())};
    for (int row = 0; row < grid.side; ++row) fillRow(grid, puzzle.symbols, grid.row(row).first, random);
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        if (puzzle.solution[cell] == Mark::On) makeDouble(puzzle, cell, random);
    }
    return refine(std::move(puzzle), noDoublesLadder(), difficulty, renumberOneCell, random);
}

}  // namespace

PuzzleType noDoubles() {
    return {
        .code = "zvh",
        .name = "No Doubles",
        .lists = {{1, {5, 6, 7}}, {2, {6, 7, 8}}, {3, {7, 8, 9}}, {4, {8, 9, 10}}, {5, {10, 11, 12}}},
        .difficultyIsText = true,
        .read = read,
        .write = write,
        .rules = rulesOf,
        .ladder = noDoublesLadder(),
        .draft = draft,
        .clueCount = [](const Puzzle& puzzle) { return puzzle.grid.cellCount(); },
    };
}

}  // namespace zuvelo::puzzles
