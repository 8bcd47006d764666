// Helpers for the techniques that look at one line at a time.
#pragma once

#include "core/bits.hpp"
#include "solving/board.hpp"

namespace zuvelo::puzzles {

// The positions of a line, sorted by their mark.
struct LineView {
    LineView(const Board& board, Line line) {
        for (int position = 0; position < line.length; ++position) {
            on |= static_cast<Bits>(board[line[position]] == Mark::On) << position;
            off |= static_cast<Bits>(board[line[position]] == Mark::Off) << position;
        }
        open = lowBits(line.length) & ~(on | off);
    }

    Bits on = 0;
    Bits off = 0;
    Bits open = 0;
};

inline void concludeAll(Board& board, Line line, Bits positions, Mark mark) {
    for (positions &= lowBits(line.length); positions != 0; positions &= positions - 1) {
        board.conclude(line[std::countr_zero(positions)], mark);
    }
}

// What all the ways of finishing a line agree on. With no way at all, concluding is a contradiction.
class Agreement {
public:
    void addWay(Bits on) {
        alwaysOn_ &= on;
        alwaysOff_ &= ~on;
    }

    void conclude(Board& board, Line line) const {
        concludeAll(board, line, alwaysOn_, Mark::On);
        concludeAll(board, line, alwaysOff_, Mark::Off);
    }

private:
    Bits alwaysOn_ = ~Bits{0};
    Bits alwaysOff_ = ~Bits{0};
};

}  // namespace zuvelo::puzzles
