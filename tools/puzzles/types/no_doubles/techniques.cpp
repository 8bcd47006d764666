#include "types/no_doubles/techniques.hpp"

#include <array>

#include "types/no_doubles/walls.hpp"

namespace zuvelo::puzzles {
namespace {

constexpr Mark kShaded = Mark::On;
constexpr Mark kKept = Mark::Off;

// Shading one cell keeps up to four others, so this is about four shaded cells.
constexpr int kLongestChain = 16;

// Visits the other cells with the same number in the row and the column of `cell`.
template <typename Visit>
void forEachDouble(const Puzzle& puzzle, int cell, const Visit& visit) {
    for (const Line line : puzzle.grid.linesThrough(cell)) {
        for (int position = 0; position < line.length; ++position) {
            const int other = line[position];
            if (puzzle.symbols[other] == puzzle.symbols[cell] && other != cell) visit(other);
        }
    }
}

Walls wallsOf(const Puzzle& puzzle, Board& board) {
    Walls walls(puzzle.grid);
    for (int cell = 0; cell < puzzle.grid.cellCount(); ++cell) {
        if (board[cell] == kShaded && !walls.shade(cell)) board.contradict();
    }
    return walls;
}

void keepNeighbours(const Puzzle& puzzle, Board& board, int cell) {
    if (board[cell] != kShaded) return;
    for (const int neighbour : puzzle.grid.beside(cell)) board.conclude(neighbour, kKept);
}

void shadeDoubles(const Puzzle& puzzle, Board& board, int cell) {
    if (board[cell] == kKept) forEachDouble(puzzle, cell, [&](int other) { board.conclude(other, kShaded); });
}

// Nobody shades a number that has no double left. This alone of all techniques trusts the puzzle to be
// unique; without it a puzzle could be graded on steps that come after the player has finished.
void loneNumber(const Puzzle& puzzle, Board& board, int cell) {
    if (board[cell] != Mark::Open) return;
    bool lone = true;
    forEachDouble(puzzle, cell, [&](int other) { lone = lone && board[other] == kShaded; });
    if (lone) board.conclude(cell, kKept);
}

// One of two equal numbers is shaded, so the cell between them is not.
void sandwich(const Puzzle& puzzle, Board& board, int index) {
    const Line line = puzzle.grid.line(index);
    for (int middle = 1; middle + 1 < line.length; ++middle) {
        if (puzzle.symbols[line[middle - 1]] == puzzle.symbols[line[middle + 1]]) {
            board.conclude(line[middle], kKept);
        }
    }
}

// One of two equal neighbours is kept, so that number is shaded everywhere else in the line.
void pair(const Puzzle& puzzle, Board& board, int index) {
    const Line line = puzzle.grid.line(index);
    for (int first = 0; first + 1 < line.length; ++first) {
        const int number = puzzle.symbols[line[first]];
        if (puzzle.symbols[line[first + 1]] != number) continue;
        for (int other = 0; other < line.length; ++other) {
            const bool inPair = other == first || other == first + 1;
            if (!inPair && puzzle.symbols[line[other]] == number) board.conclude(line[other], kShaded);
        }
    }
}

// A kept cell that is shut in on all sides but one gets out through that one.
void wayOut(const Puzzle& puzzle, Board& board, int cell) {
    if (board[cell] != kKept) return;
    const Neighbours exits = puzzle.grid.beside(cell).where([&](int next) { return board[next] != kShaded; });
    if (exits.size() == 1) board.conclude(exits.front(), kKept);
}

void noWall(const Puzzle& puzzle, Board& board) {
    Walls walls = wallsOf(puzzle, board);
    untilFirstFind(board, puzzle.grid.cellCount(), [&](int cell) {
        if (board[cell] == Mark::Open && !walls.canShade(cell)) board.conclude(cell, kKept);
    });
}

// Shades all doubles of `kept` on the walls; false if they do not fit there together.
bool doublesFit(const Puzzle& puzzle, int kept, Walls& walls) {
    bool fit = true;
    forEachDouble(puzzle, kept, [&](int other) { fit = fit && walls.shade(other); });
    return fit;
}

// A number is shaded if its doubles cannot all be.
void crowdedDoubles(const Puzzle& puzzle, Board& board) {
    const Walls walls = wallsOf(puzzle, board);
    untilFirstFind(board, puzzle.grid.cellCount(), [&](int cell) {
        if (board[cell] != Mark::Open) return;
        Walls imagined = walls;
        if (!doublesFit(puzzle, cell, imagined)) board.conclude(cell, kShaded);
    });
}

// A cell is kept if it cannot be shaded together with the doubles of its neighbours.
void crowdedNeighbours(const Puzzle& puzzle, Board& board) {
    const Walls walls = wallsOf(puzzle, board);
    untilFirstFind(board, puzzle.grid.cellCount(), [&](int cell) {
        if (board[cell] != Mark::Open) return;
        Walls imagined = walls;
        const auto fits = [&](int neighbour) { return doublesFit(puzzle, neighbour, imagined); };
        if (!imagined.shade(cell) || !std::ranges::all_of(puzzle.grid.beside(cell), fits)) {
            board.conclude(cell, kKept);
        }
    });
}

constexpr Technique kKeepNeighbours{"Keep the neighbours", 1, 1, everyCell<keepNeighbours>};
constexpr Technique kShadeDoubles{"Shade the doubles", 1, 1, everyCell<shadeDoubles>};
constexpr Technique kNoWall{"No wall", 3, 10, noWall};

void whatIf(const Puzzle& puzzle, Board& board, int cell) {
    static constexpr std::array kSimple{kKeepNeighbours, kShadeDoubles, kNoWall};
    tryAssumption(puzzle, board, cell, kSimple, kLongestChain);
}

}  // namespace

Ladder noDoublesLadder() {
    static constexpr std::array kLadder{
        kKeepNeighbours,
        kShadeDoubles,
        Technique{"Sandwich", 1, 2, everyLine<sandwich>},
        Technique{"Lone number", 1, 1, everyCell<loneNumber>},
        Technique{"Pair", 2, 6, firstLine<pair>},
        Technique{"Way out", 2, 6, firstCell<wayOut>},
        kNoWall,
        Technique{"Crowded doubles", 4, 16, crowdedDoubles},
        Technique{"Crowded neighbours", 4, 20, crowdedNeighbours},
        Technique{"What if", 5, 30, firstCell<whatIf>},
    };
    return kLadder;
}

}  // namespace zuvelo::puzzles
