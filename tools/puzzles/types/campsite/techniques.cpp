#include "types/campsite/techniques.hpp"

#include <array>
#include <vector>

#include "solving/line_view.hpp"
#include "types/campsite/trees.hpp"

namespace zuvelo::puzzles {
namespace {

constexpr Mark kTent = Mark::On;
constexpr Mark kGrass = Mark::Off;

// The trees and tents that plainly belong together: those a player ticks off.
class Couples {
public:
    Couples(const Puzzle& puzzle, const Board& board)
        : puzzle_(puzzle), board_(board), taken_(puzzle.grid.cellCount()) {
        for (int cell = 0; cell < puzzle.grid.cellCount(); ++cell) tickOff(cell);
    }

    bool isFreeTree(int cell) const { return isTree(puzzle_, cell) && !taken_[cell]; }

    Neighbours freeTreesBeside(int cell) const {
        return puzzle_.grid.beside(cell).where([this](int next) { return isFreeTree(next); });
    }

    // Where the tent of a free tree may be.
    Neighbours spotsOf(int tree) const {
        return puzzle_.grid.beside(tree).where(
            [this](int next) { return board_[next] != kGrass && !taken_[next]; });
    }

private:
    // Couples a tree or tent that has only one possible partner, which may leave others with only one.
    void tickOff(int cell) {
        const bool tree = isTree(puzzle_, cell);
        if (taken_[cell] || (!tree && board_[cell] != kTent)) return;
        const Neighbours partners = tree ? spotsOf(cell) : freeTreesBeside(cell);
        if (partners.size() != 1 || board_[partners.front()] == Mark::Open) return;
        taken_[cell] = taken_[partners.front()] = true;
        for (const int rival : puzzle_.grid.beside(partners.front())) tickOff(rival);
    }

    const Puzzle& puzzle_;
    const Board& board_;
    std::vector<bool> taken_;
};

void roomAround(const Puzzle& puzzle, Board& board, int cell) {
    if (board[cell] != kTent) return;
    for (const int next : puzzle.grid.around(cell)) board.conclude(next, kGrass);
}

void lineCount(const Puzzle& puzzle, Board& board, int index) {
    const Line line = puzzle.grid.line(index);
    const LineView view(board, line);
    const int missing = puzzle.lineClues[index] - std::popcount(view.on);
    if (missing == 0) concludeAll(board, line, view.open, kGrass);
    if (missing == std::popcount(view.open)) concludeAll(board, line, view.open, kTent);
}

void noFreeTree(const Puzzle& puzzle, Board& board) {
    const Couples couples(puzzle, board);
    for (int cell = 0; cell < puzzle.grid.cellCount(); ++cell) {
        if (board[cell] == Mark::Open && couples.freeTreesBeside(cell).size() == 0)
            board.conclude(cell, kGrass);
    }
}

void lastSpot(const Puzzle& puzzle, Board& board) {
    const Couples couples(puzzle, board);
    for (int tree = 0; tree < puzzle.grid.cellCount(); ++tree) {
        if (!couples.isFreeTree(tree)) continue;
        const Neighbours spots = couples.spotsOf(tree);
        if (spots.size() == 1) board.conclude(spots.front(), kTent);
    }
}

// A cell that touches every spot left to a tree is grass.
void inTheWay(const Puzzle& puzzle, Board& board) {
    const Couples couples(puzzle, board);
    untilFirstFind(board, puzzle.grid.cellCount(), [&](int tree) {
        if (!couples.isFreeTree(tree)) return;
        const Neighbours spots = couples.spotsOf(tree);
        for (const int cell : puzzle.grid.around(spots.front())) {
            const Neighbours touched = puzzle.grid.around(cell);
            const auto isTouched = [&](int spot) { return std::ranges::count(touched, spot) > 0; };
            if (std::ranges::all_of(spots, isTouched)) board.conclude(cell, kGrass);
        }
    });
}

// The most tents that fit on these positions of a line.
int capacityOf(Bits open) {
    int tents = 0;
    for (; open != 0; ++tents) open &= ~(Bits{0b11} << std::countr_zero(open));
    return tents;
}

// A line with hardly any room to spare has few ways to hold its tents. They may agree on cells of the line,
// and on cells of the two lines next to it that a tent always touches.
void tightLine(const Puzzle& puzzle, Board& board, int index) {
    const Grid grid = puzzle.grid;
    const LineView view(board, grid.line(index));
    const int missing = puzzle.lineClues[index] - std::popcount(view.on);
    if (missing <= 0 || capacityOf(view.open) > missing + 1) return;

    Agreement agreement;
    Bits alwaysTouched = ~Bits{0};
    forEachChoice(view.open, missing, [&](Bits chosen) {
        const Bits tents = view.on | chosen;
        if ((tents & (tents << 1)) != 0) return;
        agreement.addWay(tents);
        alwaysTouched &= (tents << 1) | tents | (tents >> 1);
    });
    agreement.conclude(board, grid.line(index));
    const int place = index % grid.side;
    if (place > 0) concludeAll(board, grid.line(index - 1), alwaysTouched, kGrass);
    if (place < grid.side - 1) concludeAll(board, grid.line(index + 1), alwaysTouched, kGrass);
}

}  // namespace

Ladder campsiteLadder() {
    static constexpr std::array kLadder{
        Technique{"Room around a tent", 1, 1, everyCell<roomAround>},
        Technique{"Line count", 1, 1, everyLine<lineCount>},
        Technique{"No free tree", 1, 2, noFreeTree},
        Technique{"Last spot", 1, 2, lastSpot},
        Technique{"In the way", 2, 6, inTheWay},
        Technique{"Tight line", 2, 10, firstLine<tightLine>},
    };
    return kLadder;
}

}  // namespace zuvelo::puzzles
