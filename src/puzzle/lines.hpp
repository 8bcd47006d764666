#pragma once

#include <string_view>
#include <vector>

#include "engine/geometry.hpp"
#include "puzzle/position.hpp"

// Counting along the rows and columns, for the types that show numbers around their board.
namespace zuvelo::puzzle {

inline constexpr engine::Color kLabelInk{25, 25, 25};

enum class Weights {
    equal,
    byPosition,  // The first cell of a line counts 1, the second 2, and so on.
};

// The sum of the cells with this code in every line: first the rows, then the columns.
inline std::vector<int> countLines(const Codes& cells, int side, std::string_view code,
                                   Weights weights = Weights::equal) {
    std::vector<int> sums(2 * side);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            if (cells[row * side + column] != code) continue;
            sums[row] += weights == Weights::equal ? 1 : column + 1;
            sums[side + column] += weights == Weights::equal ? 1 : row + 1;
        }
    }
    return sums;
}

// Green when a line meets its clue and red when not. A line not yet begun is neither.
inline engine::Color clueColor(int sum, int clue, engine::Color notBegun) {
    if (sum == 0) return notBegun;
    return sum == clue ? engine::Color{0, 222, 0} : engine::Color{222, 0, 0};
}

}  // namespace zuvelo::puzzle
