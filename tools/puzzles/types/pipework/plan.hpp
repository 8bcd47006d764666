// The pieces of Pipework, and the plan on which its marks lie.
//
// The plan is a grid of 2n + 1 squares a side. Every cell is a square with an odd row and column, and the
// four squares beside it are its joints, shared with its neighbours. A joint is on when a pipe crosses it.
#pragma once

#include <array>

#include "core/bits.hpp"
#include "core/puzzle.hpp"

namespace zuvelo::puzzles {

// A piece is the set of its arms: bit 0 points left, 1 down, 2 right and 3 up.
inline constexpr int kArms = 4;

// The piece in each of its four positions; for a symmetric piece some are equal.
constexpr std::array<Bits, kArms> turnsOf(Bits piece) {
    std::array<Bits, kArms> turns{};
    for (Bits& turn : turns) turn = piece = (piece >> 1) | ((piece & 1) << (kArms - 1));
    return turns;
}

class Plan {
public:
    explicit Plan(Grid cells) : cells_(cells), squares_{2 * cells.side + 1} {}

    Grid squares() const { return squares_; }
    int joint(int cell, int arm) const { return squareOf(cell) + stepOf(squares_, arm); }

    // The cell that an arm points to. It must not point off the board.
    int neighbour(int cell, int arm) const { return cell + stepOf(cells_, arm); }

    // The arms of `cell` whose joints hold `mark`.
    Bits arms(const Marks& marks, int cell, Mark mark) const {
        Bits found = 0;
        for (int arm = 0; arm < kArms; ++arm) {
            if (marks[joint(cell, arm)] == mark) found |= bitAt(arm);
        }
        return found;
    }

    // The cells are on, the joints between two cells hold `innerJoints`, and all else is off.
    Marks blank(Mark innerJoints) const {
        Marks marks(squares_.cellCount(), Mark::Off);
        for (int cell = 0; cell < cells_.cellCount(); ++cell) {
            marks[squareOf(cell)] = Mark::On;
            for (const int square : squares_.beside(squareOf(cell))) {
                if (!squares_.onBorder(square)) marks[square] = innerJoints;
            }
        }
        return marks;
    }

private:
    static int stepOf(Grid grid, int arm) { return std::array{-1, grid.side, 1, -grid.side}[arm]; }

    int squareOf(int cell) const {
        return (2 * cells_.rowOf(cell) + 1) * squares_.side + 2 * cells_.columnOf(cell) + 1;
    }

    Grid cells_;
    Grid squares_;
};

}  // namespace zuvelo::puzzles
