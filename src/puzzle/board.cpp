/*
 * Builds the grid of cell squares and maps between cell numbers, board units and the screen. Every
 * square, label and added object goes into one group, and the cover comes after that group. Cell
 * squares are stored in cell order, which cellAt() and grid_bg() rely on.
 */
#include "puzzle/board.hpp"

#include <algorithm>

namespace zuvelo::puzzle {

Board::Board(int side)
    : side_(side),
      box_row_1_(add<Group>()),
      grid_overlay_(add<Rect>(Size{span(), span()}, Color{81, 81, 81})) {
    box_row_1_.add<Rect>(Size{span(), span()}, engine::kBlack);
    for (int cell = 0; cell < cellCount(); ++cell) {
        grid_bg_.push_back(
            &box_row_1_.addAt<Rect>({grid_columns(cell % side), grid_columns(cell / side)}, kCell));
    }
    grid_overlay_.swallowTouches();
    setCovered(false);
}

std::optional<int> Board::cellAt(Point onScreen) const {
    for (int cell = 0; cell < cellCount(); ++cell) {
        if (grid_bg(cell).boundsOnScreen().contains(onScreen)) return cell;
    }
    return std::nullopt;
}

void Board::keepInside(const Box& room) {
    // Room enough between the board and a band that the board does not look pressed against it.
    constexpr double kMargin = 16;
    if (room.encloses(boundsInParent())) return;
    const Box own = localBounds();
    // The present scale is one of the candidates, so the board can shrink here but not grow. The
    // height limit also keeps `lowest` from passing `highest`, which std::clamp requires below.
    const double fitted = std::min(
        {scale(), (room.width() - 2 * kMargin) / own.width(), (room.height() - 2 * kMargin) / own.height()});
    const double x = room.center().x - fitted * own.center().x;
    const double lowest = room.top + kMargin - fitted * own.top;
    const double highest = room.bottom - kMargin - fitted * own.bottom;
    setScale(fitted);
    moveTo({x, std::clamp(position().y, lowest, highest)});
}

std::vector<Text*> Board::addLineLabels(Point where, const TextStyle& style) {
    std::vector<Text*> labels;
    for (int line = 0; line < 2 * side_; ++line) {
        const double along = grid_columns(line % side_);
        const Point position = line < side_ ? Point{where.x, along} : Point{along, where.y};
        labels.push_back(&box_row_1_.addAt<Text>(position, "", style));
    }
    return labels;
}

}  // namespace zuvelo::puzzle
