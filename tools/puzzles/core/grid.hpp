// The geometry of a square grid whose cells are numbered from 0, row by row.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace zuvelo::puzzles {

// A row or a column.
struct Line {
    int first;
    int step;
    int length;

    int operator[](int position) const { return first + position * step; }

    std::vector<int> cells() const {
        std::vector<int> all(length);
        for (int position = 0; position < length; ++position) all[position] = (*this)[position];
        return all;
    }
};

// Some of the cells around one cell. Solvers ask for these millions of times, so it never allocates.
class Neighbours {
public:
    void add(int cell) { cells_[size_++] = cell; }

    int size() const { return size_; }
    int front() const { return cells_[0]; }
    const int* begin() const { return cells_.data(); }
    const int* end() const { return cells_.data() + size_; }

    template <typename Predicate>
    Neighbours where(Predicate keep) const {
        Neighbours kept;
        for (const int cell : *this) {
            if (keep(cell)) kept.add(cell);
        }
        return kept;
    }

private:
    std::array<int, 8> cells_{};
    int size_ = 0;
};

struct Grid {
    int side = 0;

    int cellCount() const { return side * side; }
    int rowOf(int cell) const { return cell / side; }
    int columnOf(int cell) const { return cell % side; }

    bool onBorder(int cell) const {
        const int row = rowOf(cell);
        const int column = columnOf(cell);
        return std::min(row, column) == 0 || std::max(row, column) == side - 1;
    }

    // Lines are numbered rows first, then columns.
    int lineCount() const { return 2 * side; }
    Line line(int index) const { return index < side ? row(index) : column(index - side); }
    Line row(int index) const { return {index * side, 1, side}; }
    Line column(int index) const { return {index, side, side}; }
    std::array<Line, 2> linesThrough(int cell) const { return {row(rowOf(cell)), column(columnOf(cell))}; }

    // The cells that share a side with `cell`, only a corner, or either.
    Neighbours beside(int cell) const { return reach(cell, std::span(kOffsets).first(4)); }
    Neighbours diagonalTo(int cell) const { return reach(cell, std::span(kOffsets).last(4)); }
    Neighbours around(int cell) const { return reach(cell, kOffsets); }

private:
    struct Offset {
        int down;
        int right;
    };
    static constexpr std::array<Offset, 8> kOffsets{
        {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};

    Neighbours reach(int cell, std::span<const Offset> offsets) const {
        Neighbours reached;
        for (const Offset offset : offsets) {
            const int row = rowOf(cell) + offset.down;
            const int column = columnOf(cell) + offset.right;
            if (row >= 0 && row < side && column >= 0 && column < side) reached.add(row * side + column);
        }
        return reached;
    }
};

}  // namespace zuvelo::puzzles
