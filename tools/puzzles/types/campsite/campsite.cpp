// Campsite. A cell is on when it holds a tent; the cells of the trees are given as off.
#include <utility>

#include "types/campsite/techniques.hpp"
#include "types/campsite/trees.hpp"
#include "types/catalogue.hpp"
#include "types/refine.hpp"

namespace zuvelo::puzzles {
namespace {

constexpr std::string_view kTreeCode = "1";
// An open cell keeps the default code. Trees have a code of their own, which is neither of these
// two.
constexpr MarkCodes kCodes{.off = "0", .on = "2"};
constexpr ClueFields kClueFields{.rows = "grid_rownumbers", .columns = "grid_colnumbers"};

constexpr int kCellsPerTent = 5;

// The solution starts without tents and the line clues at zero, because setTent keeps the clues by
// adding to them and subtracting from them.
Puzzle bareGround(Grid grid) {
    return {grid, Marks(grid.cellCount(), Mark::Open), Marks(grid.cellCount(), Mark::Off),
            std::vector<int>(grid.cellCount(), kNoTree), std::vector<int>(grid.lineCount())};
}

// Changes the symbol and the given mark together, so that a tree is always given as off and a cell
// without one is open.
void setTree(Puzzle& puzzle, int cell, bool standing) {
    puzzle.symbols[cell] = standing ? kTree : kNoTree;
    puzzle.given[cell] = standing ? Mark::Off : Mark::Open;
}

int treeCount(const Puzzle& puzzle) {
    return static_cast<int>(std::ranges::count(puzzle.symbols, kTree));
}

Puzzle read(const Fields& fields, Grid grid) {
    Puzzle puzzle = bareGround(grid);
    const std::vector<std::string> start = readCodes(fields, kStartField, grid.cellCount());
    for (int cell = 0; cell < grid.cellCount(); ++cell) setTree(puzzle, cell, start[cell] == kTreeCode);
    // The solution text repeats the trees under their own code. Like every code but the one for a
    // tent, it is read as off.
    puzzle.solution = readSolution(fields, grid, [](const std::string& code) { return code == kCodes.on; });
    puzzle.lineClues = readLineClues(fields, kClueFields, grid);
    return puzzle;
}

Fields write(const Puzzle& puzzle) {
    const auto withTrees = [&](const Marks& marks) {
        return joinCodes(puzzle.grid.cellCount(), [&](int cell) {
            // The tree test comes first because a tree's mark is off in both texts and would
            // otherwise be written as plain ground.
            return isTree(puzzle, cell) ? std::string(kTreeCode) : kCodes.of(marks[cell]);
        });
    };
    Fields fields{{kStartField, withTrees(puzzle.given)}, {kSolutionField, withTrees(puzzle.solution)}};
    writeLineClues(fields, kClueFields, puzzle);
    return fields;
}

// A hidden cell for each side of each tree says whether the tree's own tent stands there.
void requireOwnTents(Rules& rules, const Puzzle& puzzle) {
    const Grid grid = puzzle.grid;
    std::vector<std::vector<int>> cellAndClaims(grid.cellCount());
    // The cell itself must stay at position 0, with the claims after it, since the rule below
    // reads bit 0 as the tent.
    for (int cell = 0; cell < grid.cellCount(); ++cell) cellAndClaims[cell] = {cell};
    for (int tree = 0; tree < grid.cellCount(); ++tree) {
        if (!isTree(puzzle, tree)) continue;
        std::vector<int> claims;
        for (const int spot : grid.beside(tree)) {
            claims.push_back(rules.addHiddenCell());
            cellAndClaims[spot].push_back(claims.back());
        }
        rules.require(claims, [](Bits claimed) { return std::popcount(claimed) == 1; });
    }
    // A tent is claimed by one tree, any other cell by none.
    for (const std::vector<int>& cells : cellAndClaims) {
        // The shift drops the cell and leaves its claims. With two claims, 011 is a tent with one
        // claim and passes, while 111 has two claims and fails. A cell with no tree beside it has
        // no claims and so can never hold a tent.
        rules.require(cells, [](Bits on) { return std::popcount(on >> 1) == (hasBit(on, 0) ? 1 : 0); });
    }
}

Rules rulesOf(const Puzzle& puzzle) {
    const Grid grid = puzzle.grid;
    Rules rules{puzzle.given};
    requireOwnTents(rules, puzzle);
    for (int index = 0; index < grid.lineCount(); ++index) {
        rules.require(grid.line(index).cells(), [clue = puzzle.lineClues[index]](Bits tents) {
            // The shifted copy overlaps the original where two tents are neighbours: 0110 & 0011
            // gives 0010, so that pattern is refused whatever its count.
            return (tents & (tents >> 1)) == 0 && std::popcount(tents) == clue;
        });
    }
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        for (const int corner : grid.diagonalTo(cell)) {
            // Neighbours along a line are covered above, so only the diagonals are left. Comparing
            // the indices adds each pair once instead of twice.
            if (corner > cell) rules.require({cell, corner}, [](Bits tents) { return tents != 0b11; });
        }
    }
    return rules;
}

std::optional<std::string> blemish(const Puzzle& puzzle) {
    const int cells = puzzle.grid.cellCount();
    const int tents = treeCount(puzzle);
    // Accepts from one tent in six cells to one in four. On 64 cells that is 11 to 16 tents: 10 *
    // 6 = 60 is too few and 17 * 4 = 68 too many. The trees are counted in place of the tents, as
    // each has exactly one.
    if (tents * (kCellsPerTent + 1) < cells || tents * (kCellsPerTent - 1) > cells) {
        return "does not have a tent in about one cell in five";
    }
    return std::nullopt;
}

// Call it only to change a cell: setting a tent where one stands already would raise both clues
// again without adding a tent.
void setTent(Puzzle& puzzle, int cell, bool standing) {
    const Grid grid = puzzle.grid;
    puzzle.solution[cell] = markOf(standing);
    puzzle.lineClues[grid.rowOf(cell)] += standing ? 1 : -1;
    puzzle.lineClues[grid.side + grid.columnOf(cell)] += standing ? 1 : -1;
}

Neighbours tentsAmong(const Puzzle& puzzle, const Neighbours& cells) {
    return cells.where([&](int cell) { return puzzle.solution[cell] == Mark::On; });
}

// Adds tents, each with its tree, in random places. False if there is no room for that many.
bool pitchTents(Puzzle& puzzle, int count, Random& random) {
    const Grid grid = puzzle.grid;
    for (const int cell : random.order(grid.cellCount())) {
        if (isTree(puzzle, cell) || puzzle.solution[cell] == Mark::On) continue;
        if (tentsAmong(puzzle, grid.around(cell)).size() > 0) continue;
        const Neighbours ground = grid.beside(cell).where([&](int next) { return !isTree(puzzle, next); });
        if (ground.size() == 0) continue;
        setTent(puzzle, cell, true);
        setTree(puzzle, random.pick(ground), true);
        // The count is lowered before it is compared, so it must be at least 1 on entry. When the
        // cells run out first, the tents pitched so far stay in the puzzle.
        if (--count == 0) return true;
    }
    return false;
}

void moveOneTent(Puzzle& puzzle, const Board& stuck, Random& random) {
    const std::vector<int> tents = undiscoveredCells(puzzle, stuck);
    if (tents.empty()) return;
    const int tent = random.pick(tents);
    const Neighbours trees = treesBeside(puzzle, tent);
    const int tree = random.pick(trees);
    // The two are sure to belong together only if one of them has no other choice.
    if (trees.size() > 1 && tentsAmong(puzzle, puzzle.grid.beside(tree)).size() > 1) return;
    setTent(puzzle, tent, false);
    setTree(puzzle, tree, false);
    // The pair is cleared first, so its old place is free again and there is room for one tent at
    // least there. The tent may therefore end up where it was.
    pitchTents(puzzle, 1, random);
}

// The division rounds down: a grid of 64 cells gets 12 tents. A draft that cannot hold them all is
// given up, not passed on with fewer.
std::optional<Puzzle> draft(Grid grid, int difficulty, Random& random) {
    Puzzle puzzle = bareGround(grid);
    if (!pitchTents(puzzle, grid.cellCount() / kCellsPerTent, random)) return std::nullopt;
    return refine(std::move(puzzle), campsiteLadder(), difficulty, moveOneTent, random);
}

}  // namespace

// The clues a player sees are the trees and the numbers at the lines, so 12 trees on a grid of
// side 8 make 12 + 16 = 28.
PuzzleType campsite() {
    return {
        .code = "zvtat",
        .name = "Campsite",
        .lists = listPerSide(2, {8, 12, 16}),
        .read = read,
        .write = write,
        .rules = rulesOf,
        .ladder = campsiteLadder(),
        .blemish = blemish,
        .draft = draft,
        .clueCount = [](const Puzzle& puzzle) { return treeCount(puzzle) + puzzle.grid.lineCount(); },
    };
}

}  // namespace zuvelo::puzzles
