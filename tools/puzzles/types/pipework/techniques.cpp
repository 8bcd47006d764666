#include "types/pipework/techniques.hpp"

#include <array>
#include <vector>

#include "core/disjoint_sets.hpp"
#include "types/pipework/plan.hpp"

namespace zuvelo::puzzles {
namespace {

int armCount(const Puzzle& puzzle, int cell) {
    return std::popcount(static_cast<Bits>(puzzle.symbols[cell]));
}

// Looks at the turns of a piece that fit the joints known so far, and marks the joints that they agree on.
// `accept` may rule out a turn; it is given the cells to which that turn would newly connect the piece.
template <typename Accept>
void settle(const Puzzle& puzzle, Board& board, int cell, const Accept& accept) {
    const Plan plan(puzzle.grid);
    const Bits open = plan.arms(board.marks(), cell, Mark::Open);
    if (open == 0) return;
    const Bits joined = plan.arms(board.marks(), cell, Mark::On);

    Bits always = open;
    Bits never = open;
    for (const Bits turn : turnsOf(puzzle.symbols[cell])) {
        if ((turn & ~open) != joined) continue;
        Neighbours reached;
        for (int arm = 0; arm < kArms; ++arm) {
            if (hasBit(turn & open, arm)) reached.add(plan.neighbour(cell, arm));
        }
        if (!accept(reached)) continue;
        always &= turn;
        never &= ~turn;
    }
    for (int arm = 0; arm < kArms; ++arm) {
        if (hasBit(always, arm)) board.conclude(plan.joint(cell, arm), Mark::On);
        if (hasBit(never, arm)) board.conclude(plan.joint(cell, arm), Mark::Off);
    }
}

void fit(const Puzzle& puzzle, Board& board, int cell) {
    settle(puzzle, board, cell, [](const Neighbours&) { return true; });
}

// A piece cannot lead into dead ends with all of its arms.
void deadEnds(const Puzzle& puzzle, Board& board, int cell) {
    settle(puzzle, board, cell, [&](const Neighbours& reached) {
        return reached.where([&](int next) { return armCount(puzzle, next) == 1; }).size() <
               armCount(puzzle, cell);
    });
}

// The stretches of pipe that are known to hang together.
class Stretches {
public:
    Stretches(const Puzzle& puzzle, const Board& board)
        : groups_(puzzle.grid.cellCount()),
          looseArms_(puzzle.grid.cellCount()),
          count_(puzzle.grid.cellCount()) {
        const Plan plan(puzzle.grid);
        for (int cell = 0; cell < puzzle.grid.cellCount(); ++cell) {
            for (int arm = 0; arm < kArms; ++arm) {
                if (board[plan.joint(cell, arm)] != Mark::On) continue;
                if (groups_.join(cell, plan.neighbour(cell, arm))) --count_;
            }
        }
        for (int cell = 0; cell < puzzle.grid.cellCount(); ++cell) {
            const int joined = std::popcount(plan.arms(board.marks(), cell, Mark::On));
            looseArms_[groups_.groupOf(cell)] += armCount(puzzle, cell) - joined;
        }
    }

    bool wouldLoop(int cell, const Neighbours& reached) {
        Neighbours met;
        met.add(groups_.groupOf(cell));
        for (const int next : reached) {
            if (std::ranges::count(met, groups_.groupOf(next)) > 0) return true;
            met.add(groups_.groupOf(next));
        }
        return false;
    }

    // Whether the new connections would use up every loose arm of a stretch that is not yet the whole.
    bool wouldSeal(int cell, const Neighbours& reached) {
        int loose = looseArms_[groups_.groupOf(cell)];
        for (const int next : reached) loose += looseArms_[groups_.groupOf(next)] - 2;
        return loose == 0 && reached.size() + 1 < count_;
    }

private:
    DisjointSets groups_;
    std::vector<int> looseArms_;
    int count_;
};

template <auto WouldGoWrong>
void avoid(const Puzzle& puzzle, Board& board) {
    Stretches stretches(puzzle, board);
    untilFirstFind(board, puzzle.grid.cellCount(), [&](int cell) {
        settle(puzzle, board, cell,
               [&](const Neighbours& reached) { return !(stretches.*WouldGoWrong)(cell, reached); });
    });
}

}  // namespace

Ladder pipeworkLadder() {
    static constexpr std::array kLadder{
        Technique{"Fit", 1, 1, everyCell<fit>},
        Technique{"Dead ends", 1, 2, everyCell<deadEnds>},
        Technique{"No loop", 2, 10, avoid<&Stretches::wouldLoop>},
        Technique{"No island", 2, 12, avoid<&Stretches::wouldSeal>},
    };
    return kLadder;
}

}  // namespace zuvelo::puzzles
