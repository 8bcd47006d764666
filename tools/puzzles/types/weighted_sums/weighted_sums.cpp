// Weighted Sums. A cell is on when it is shaded.
#include <utility>

#include "solving/line_view.hpp"
#include "types/catalogue.hpp"
#include "types/refine.hpp"
#include "types/weighted_sums/techniques.hpp"
#include "types/weighted_sums/weights.hpp"

namespace zuvelo::puzzles {
namespace {

constexpr MarkCodes kCodes{.off = "-", .on = "X"};
constexpr ClueFields kClueFields{.rows = "grid_right", .columns = "grid_bottom"};

// No cell is given, and the start field is not read. The clues are taken as the record has them,
// without adding up the solution.
Puzzle read(const Fields& fields, Grid grid) {
    return {
        .grid = grid,
        .given = Marks(grid.cellCount(), Mark::Open),
        .solution = readSolution(fields, grid, [](const std::string& code) { return code == kCodes.on; }),
        .lineClues = readLineClues(fields, kClueFields, grid),
    };
}

Fields write(const Puzzle& puzzle) {
    Fields fields{{kStartField, joinMarks(puzzle.given, kCodes)},
                  {kSolutionField, joinMarks(puzzle.solution, kCodes)}};
    writeLineClues(fields, kClueFields, puzzle);
    return fields;
}

Rules rulesOf(const Puzzle& puzzle) {
    Rules rules{puzzle.given};
    for (int index = 0; index < puzzle.grid.lineCount(); ++index) {
        const int clue = puzzle.lineClues[index];
        // Each check keeps its own copy of the clue, so it does not depend on the puzzle or the
        // loop afterwards.
        rules.require(puzzle.grid.line(index).cells(),
                      [clue](Bits shaded) { return weightOf(shaded) == clue; });
    }
    return rules;
}

std::optional<std::string> blemish(const Puzzle& puzzle) {
    const int fewer = std::min(countOf(puzzle.solution, Mark::On), countOf(puzzle.solution, Mark::Off));
    // On an 8 by 8 grid, 15 cells of the rarer kind are too few and 16 are enough.
    if (4 * fewer < puzzle.grid.cellCount())
        return "shades under a quarter or over three quarters of its cells";
    return std::nullopt;
}

// The clues follow from the solution alone, so this has to run after every change to it. The
// solution is wrapped in a board because LineView reads its lines from one.
void addUpClues(Puzzle& puzzle) {
    const Board solved(puzzle.solution);
    puzzle.lineClues.resize(puzzle.grid.lineCount());
    for (int index = 0; index < puzzle.grid.lineCount(); ++index) {
        puzzle.lineClues[index] = weightOf(LineView(solved, puzzle.grid.line(index)).on);
    }
}

void flipOneCell(Puzzle& puzzle, const Board& stuck, Random& random) {
    for (const int cell : random.order(puzzle.grid.cellCount())) {
        // Only a cell that the solver left open is flipped, as that is where it got stuck. The
        // flip alters the sums of one row and one column, and the first such cell in the random
        // order ends the search.
        if (stuck[cell] != Mark::Open) continue;
        puzzle.solution[cell] = opposite(puzzle.solution[cell]);
        return addUpClues(puzzle);
    }
}

std::optional<Puzzle> draft(Grid grid, int difficulty, Random& random) {
    Puzzle start{grid, Marks(grid.cellCount(), Mark::Open), Marks(grid.cellCount())};
    // Each cell is shaded by the toss of a coin; refine() then flips cells until techniques up to
    // rung `difficulty` solve the puzzle.
    for (Mark& mark : start.solution) mark = markOf(random.below(2) == 0);
    addUpClues(start);
    std::optional<Puzzle> puzzle =
        refine(std::move(start), weightedSumsLadder(), difficulty, flipOneCell, random);

    // An empty or a full line leaves nothing to work out.
    const auto isDull = [&](int clue) { return clue == 0 || clue == weightOf(lowBits(grid.side)); };
    // This waits until after refine(), whose flips can still empty or fill a line. If refine()
    // gave up, there are no clues to look at.
    if (puzzle && std::ranges::any_of(puzzle->lineClues, isDull)) return std::nullopt;
    return puzzle;
}

}  // namespace

// The clues stand beside the lines, one for each row and column, so their number depends only on
// the size: 16 for a side of 8.
PuzzleType weightedSums() {
    return {
        .code = "zvkak",
        .name = "Weighted Sums",
        .lists = listPerSide(2, {4, 5, 6, 7, 8}),
        .read = read,
        .write = write,
        .rules = rulesOf,
        .ladder = weightedSumsLadder(),
        .blemish = blemish,
        .draft = draft,
        .clueCount = [](const Puzzle& puzzle) { return puzzle.grid.lineCount(); },
        // The weights run one way, so a mirrored solution has other clues and is another puzzle.
        .mirrors = false,
    };
}

}  // namespace zuvelo::puzzles
