#include "types/two_colours/techniques.hpp"

#include <algorithm>
#include <array>

#include "solving/line_view.hpp"

namespace zuvelo::puzzles {
namespace {

// About as many marks as a person can hold in mind without writing them down.
constexpr int kLongestChain = 8;

// The positions that would make three in a row with two of `colour`.
Bits thirds(Bits colour) {
    const Bits pairs = colour & (colour >> 1);
    const Bits gaps = (colour << 1) & (colour >> 1);
    return (pairs >> 1) | (pairs << 2) | gaps;
}

void pairsAndGaps(const Puzzle& puzzle, Board& board, int index) {
    const Line line = puzzle.grid.line(index);
    const LineView view(board, line);
    concludeAll(board, line, thirds(view.on), Mark::Off);
    concludeAll(board, line, thirds(view.off), Mark::On);
}

void fullCount(const Puzzle& puzzle, Board& board, int index) {
    const Line line = puzzle.grid.line(index);
    const LineView view(board, line);
    const int on = std::popcount(view.on);
    const int off = std::popcount(view.off);
    const int half = line.length / 2;
    if (std::max(on, off) > half) return board.contradict();
    if (std::max(on, off) == half) concludeAll(board, line, view.open, markOf(on < off));
}

// In a line that lacks just `missing` cells of one colour, tries every place for them. The ways that make no
// three in a row, and that `accept` lets pass, may agree on some cells.
template <typename Accept>
void placeMissing(Board& board, Line line, int missing, const Accept& accept) {
    const LineView view(board, line);
    const bool lacksFewerOn = std::popcount(view.on) >= std::popcount(view.off);
    const Bits placed = lacksFewerOn ? view.on : view.off;
    if (line.length / 2 - std::popcount(placed) != missing) return;

    Agreement agreement;
    forEachChoice(view.open, missing, [&](Bits chosen) {
        const Bits colour = placed | chosen;
        const Bits other = lowBits(line.length) & ~colour;
        const Bits on = lacksFewerOn ? colour : other;
        if ((thirds(colour) & colour) == 0 && (thirds(other) & other) == 0 && accept(on))
            agreement.addWay(on);
    });
    agreement.conclude(board, line);
}

template <int Missing>
void lastOfAColour(const Puzzle& puzzle, Board& board, int index) {
    placeMissing(board, puzzle.grid.line(index), Missing, [](Bits) { return true; });
}

// The last cell of a colour cannot go where the line would become a copy of a finished one.
void lookAlike(const Puzzle& puzzle, Board& board, int index) {
    const Grid grid = puzzle.grid;
    const int firstParallel = index < grid.side ? 0 : grid.side;
    std::vector<Bits> finished;
    for (int other = firstParallel; other < firstParallel + grid.side; ++other) {
        const LineView view(board, grid.line(other));
        if (view.open == 0) finished.push_back(view.on);
    }
    placeMissing(board, grid.line(index), 1, [&](Bits on) { return std::ranges::count(finished, on) == 0; });
}

constexpr Technique kPairsAndGaps{"Pairs and gaps", 1, 1, everyLine<pairsAndGaps>};
constexpr Technique kFullCount{"Full count", 1, 2, everyLine<fullCount>};
constexpr Technique kLastOne{"Last one", 2, 6, firstLine<lastOfAColour<1>>};

constexpr Technique lastTwo(int rung) {
    return {"Last two", rung, 12, firstLine<lastOfAColour<2>>};
}

void whatIf(const Puzzle& puzzle, Board& board, int cell) {
    static constexpr std::array kSimple{kPairsAndGaps, kFullCount};
    tryAssumption(puzzle, board, cell, kSimple, kLongestChain);
}

}  // namespace

Ladder zerosAndOnesLadder() {
    static constexpr std::array kLadder{
        kPairsAndGaps, kFullCount,
        kLastOne,      Technique{"Look-alike", 3, 12, firstLine<lookAlike>},
        lastTwo(3),    Technique{"What if", 4, 30, firstCell<whatIf>},
    };
    return kLadder;
}

Ladder blueAndWhiteLadder() {
    static constexpr std::array kLadder{kPairsAndGaps, kFullCount, kLastOne, lastTwo(2)};
    return kLadder;
}

}  // namespace zuvelo::puzzles
