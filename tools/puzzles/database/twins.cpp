/*
 * Reduces a puzzle's picture to the least of its equivalent views, so that comparing two keys
 * compares the puzzles in whatever position they were stored.
 */
#include "database/twins.hpp"

#include <algorithm>
#include <cmath>

namespace zuvelo::puzzles {
namespace {

Picture transposed(const Picture& picture) {
    const Grid grid{static_cast<int>(std::lround(std::sqrt(picture.size())))};
    Picture result(picture.size());
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        // Row and column change places: on a side of 3, cell 1 (row 0, column 1) takes its value
        // from cell 3.
        result[cell] = picture[grid.row(grid.columnOf(cell))[grid.rowOf(cell)]];
    }
    return result;
}

Picture mirrored(Picture picture) {
    const long side = std::lround(std::sqrt(picture.size()));
    for (auto row = picture.begin(); row != picture.end(); row += side) std::reverse(row, row + side);
    return picture;
}

}  // namespace

Picture twinKey(const PuzzleType& type, const Puzzle& puzzle) {
    Picture view = type.picture(puzzle);
    // Without mirrors, a transposed puzzle is the one kind of twin.
    if (!type.mirrors) return std::min(view, transposed(view));

    // Transposing and mirroring in turn goes through all eight views of a square.
    Picture least = view;
    for (int flip = 1; flip < 8; ++flip) {
        view = flip % 2 == 1 ? transposed(view) : mirrored(view);
        least = std::min(least, view);
    }
    return least;
}

}  // namespace zuvelo::puzzles
