#include "types/weighted_sums/techniques.hpp"

#include <array>

#include "solving/line_view.hpp"
#include "types/weighted_sums/weights.hpp"

namespace zuvelo::puzzles {
namespace {

// The positions that weigh more than `weight`.
Bits heavierThan(int weight, Line line) {
    return ~lowBits(std::clamp(weight, 0, line.length));
}

// A cell that weighs more than the line still lacks is crossed out.
void tooHeavy(const Puzzle& puzzle, Board& board, int index) {
    const Line line = puzzle.grid.line(index);
    const LineView view(board, line);
    const int lacking = puzzle.lineClues[index] - weightOf(view.on);
    concludeAll(board, line, view.open & heavierThan(lacking, line), Mark::Off);
}

// A cell is shaded if the clue is out of reach without it.
void cannotDoWithout(const Puzzle& puzzle, Board& board, int index) {
    const Line line = puzzle.grid.line(index);
    const LineView view(board, line);
    const int spare = weightOf(view.on | view.open) - puzzle.lineClues[index];
    concludeAll(board, line, view.open & heavierThan(spare, line), Mark::On);
}

// Lists the ways to make up the clue, and marks what they have in common.
void combinations(const Puzzle& puzzle, Board& board, int index) {
    const Line line = puzzle.grid.line(index);
    const LineView view(board, line);
    Agreement agreement;
    for (int count = 0; count <= std::popcount(view.open); ++count) {
        forEachChoice(view.open, count, [&](Bits chosen) {
            if (weightOf(view.on | chosen) == puzzle.lineClues[index]) agreement.addWay(view.on | chosen);
        });
    }
    agreement.conclude(board, line);
}

}  // namespace

Ladder weightedSumsLadder() {
    static constexpr std::array kLadder{
        Technique{"Too heavy", 1, 1, everyLine<tooHeavy>},
        Technique{"Cannot do without", 1, 2, everyLine<cannotDoWithout>},
        Technique{"Combinations", 2, 8, firstLine<combinations>},
    };
    return kLadder;
}

}  // namespace zuvelo::puzzles
