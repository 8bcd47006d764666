// Pipework. The marks lie on a Plan, and a cell's symbol is its piece as it lies at the start.
#include <fmt/core.h>

#include "core/disjoint_sets.hpp"
#include "types/catalogue.hpp"
#include "types/pipework/plan.hpp"
#include "types/pipework/techniques.hpp"

namespace zuvelo::puzzles {
namespace {

// Four arms make the codes 0 to 15, so a piece is one hexadecimal digit in a record. The same
// number is the bound that readPieces() checks against.
constexpr int kCodeBase = 16;

// Gathers the arms whose joints are on in the solution: joints on at the left and below give 1 + 2
// = 3.
Bits solvedPiece(const Puzzle& puzzle, int cell) {
    return Plan(puzzle.grid).arms(puzzle.solution, cell, Mark::On);
}

std::vector<int> readPieces(const Fields& fields, const std::string& name, Grid grid) {
    std::vector<int> pieces = readNumbers(fields, name, grid.cellCount(), kCodeBase);
    if (std::ranges::max(pieces) >= kCodeBase)
        throw FormError(fmt::format("{} holds an unknown piece", name));
    return pieces;
}

// Each arm of a solved piece switches on its joint, and two neighbours share that joint. An arm
// without a partner therefore does not survive: with 4 (right) in one cell and 0 in the next, the
// joint is on, and write() gives the second cell a 1 (left).
Puzzle read(const Fields& fields, Grid grid) {
    const Plan plan(grid);
    Puzzle puzzle{grid, plan.blank(Mark::Open), plan.blank(Mark::Off), readPieces(fields, kStartField, grid)};
    const std::vector<int> solved = readPieces(fields, kSolutionField, grid);
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        for (int arm = 0; arm < kArms; ++arm) {
            if (hasBit(solved[cell], arm)) puzzle.solution[plan.joint(cell, arm)] = Mark::On;
        }
    }
    return puzzle;
}

Fields write(const Puzzle& puzzle) {
    const auto start = [&](int cell) { return fmt::format("{:x}", puzzle.symbols[cell]); };
    const auto solved = [&](int cell) { return fmt::format("{:x}", solvedPiece(puzzle, cell)); };
    return {{kStartField, joinCodes(puzzle.grid.cellCount(), start)},
            {kSolutionField, joinCodes(puzzle.grid.cellCount(), solved)}};
}

Rules rulesOf(const Puzzle& puzzle) {
    const Plan plan(puzzle.grid);
    Rules rules{puzzle.given};
    int arms = 0;
    for (int cell = 0; cell < puzzle.grid.cellCount(); ++cell) {
        const auto turns = turnsOf(puzzle.symbols[cell]);
        // The allowed patterns are the four turns. Joints go into the table in arm order, so that
        // bit `arm` of a turn speaks for entry `arm`. Joints on the border are given as off, which
        // rules out turns that point off the board.
        Table table{{}, {turns.begin(), turns.end()}};
        for (int arm = 0; arm < kArms; ++arm) table.cells.push_back(plan.joint(cell, arm));
        rules.tables.push_back(table);
        // Turning keeps the number of arms, so any of the turns would do for the count.
        arms += std::popcount(turns.front());
    }
    // One network is free of loops exactly when it has one connection fewer than it has cells.
    const bool loopless = arms == 2 * (puzzle.grid.cellCount() - 1);
    // Each connection uses two arms, so a 6 by 6 grid needs 2 * 35 = 70; with any other total, no
    // marks are allowed. The plan and the flag are captured by value because the rules outlive
    // this function.
    rules.allows = [=](const Marks& marks) {
        return loopless && allConnected(plan.squares(), marks, Mark::Off);
    };
    return rules;
}

std::optional<std::string> blemish(const Puzzle& puzzle) {
    int wrong = 0;
    for (int cell = 0; cell < puzzle.grid.cellCount(); ++cell) {
        // This compares positions, not pieces: a straight pipe given half a turn looks the same
        // and is not wrong.
        if (static_cast<Bits>(puzzle.symbols[cell]) != solvedPiece(puzzle, cell)) ++wrong;
    }
    // Of 36 pieces, 17 wrong are too few and 18 are enough.
    if (2 * wrong < puzzle.grid.cellCount()) return "starts with fewer than half of its pieces wrong";
    return std::nullopt;
}

// Connects neighbours in a random order, leaving out whatever would close a loop or make a cross, which
// gives the player nothing to turn.
std::optional<Puzzle> draft(Grid grid, int /*difficulty*/, Random& random) {
    const Plan plan(grid);
    Puzzle puzzle{grid, plan.blank(Mark::Open), plan.blank(Mark::Off)};
    // Room means at most two arms so far, so a piece ends with three at most.
    const auto hasRoom = [&](int cell) { return std::popcount(solvedPiece(puzzle, cell)) < kArms - 1; };
    DisjointSets networks(grid.cellCount());
    // A choice packs a cell and an arm into one number: 14 is cell 3, arm 2. Each inner joint
    // comes up twice, once from either side; the second time changes nothing, as its cells are
    // already in one network or still lack room.
    for (const int choice : random.order(grid.cellCount() * kArms)) {
        const int cell = choice / kArms;
        const int arm = choice % kArms;
        // Only joints between two cells are open here, and this test has to come before
        // neighbour(), which must not be asked about an arm that points off the board.
        if (puzzle.given[plan.joint(cell, arm)] != Mark::Open) continue;
        const int next = plan.neighbour(cell, arm);
        // The join must come last, as it merges the two networks when it succeeds; done before the
        // checks for room, it would record connections that are never made. Should a cell be left
        // cut off, the arms fall short of the total that rulesOf() demands.
        if (hasRoom(cell) && hasRoom(next) && networks.join(cell, next)) {
            puzzle.solution[plan.joint(cell, arm)] = Mark::On;
        }
    }
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        puzzle.symbols.push_back(static_cast<int>(random.pick(turnsOf(solvedPiece(puzzle, cell)))));
    }
    return puzzle;
}

// The same network is the same puzzle, however its pieces lie at the start.
Picture pictureOfNetwork(const Puzzle& puzzle) {
    Picture picture;
    // The whole plan goes in, joints included, so the picture has a side of 2n + 1: 169 marks for
    // a side of 6.
    for (const Mark mark : puzzle.solution) picture.push_back(static_cast<int>(mark));
    return picture;
}

}  // namespace

PuzzleType pipework() {
    return {
        .code = "zvnet",
        .name = "Pipework",
        .lists = listPerSide(2, {6, 9, 12}),
        .read = read,
        .write = write,
        .rules = rulesOf,
        .ladder = pipeworkLadder(),
        .blemish = blemish,
        .draft = draft,
        .clueCount = [](const Puzzle& puzzle) { return puzzle.grid.cellCount(); },
        .picture = pictureOfNetwork,
    };
}

}  // namespace zuvelo::puzzles
