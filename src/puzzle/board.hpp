#pragma once

#include <optional>
#include <vector>

#include "ui/elements.hpp"

namespace zuvelo::puzzle {

// The grid: white cell squares on black. Its units are its own and its origin is the grid's centre.
// Cells count from 0, row by row; lines count from 0, first the rows and then the columns.
class Board : public Group {
public:
    static constexpr double kPitch = 64;
    static constexpr Size kCell{60, 60};

    explicit Board(int side);

    int side() const { return side_; }
    int cellCount() const { return side_ * side_; }
    // The side of the black square.
    double span() const { return side_ * kPitch + 10; }
    // The centre of a row or column. -1 and side() lie just outside the grid, where labels go.
    double grid_columns(int index) const { return (index - (side_ - 1) / 2.0) * kPitch; }
    std::optional<int> cellAt(Point onScreen) const;
    // Where any of the board, its labels included, would lie outside `room` (in its parent's units), shrinks
    // it until all of it lies inside with a margin, centres it there across and keeps its height as far as
    // it can. A board that lies inside already is not moved.
    void keepInside(const Box& room);

    // The cell's square, and its only target for touches.
    Rect& grid_bg(int cell) const { return *grid_bg_[cell]; }

    // What a type adds lies above the squares, the later above the earlier.
    template <typename T, typename... Args>
    T& addToCell(int cell, Args&&... args) {
        return box_row_1_.addAt<T>(grid_bg(cell).position(), std::forward<Args>(args)...);
    }
    // An empty label for every line: the rows' at this x, the columns' at this y.
    std::vector<Text*> addLineLabels(Point where, const TextStyle& style);

    // A covered board is tinted and takes no touches.
    void setCovered(bool isCovered) { grid_overlay_.setAlpha(isCovered ? 0.1 : 0); }

private:
    int side_;
    Group& box_row_1_;
    Rect& grid_overlay_;
    std::vector<Rect*> grid_bg_;
};

}  // namespace zuvelo::puzzle
