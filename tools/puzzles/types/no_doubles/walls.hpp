// The chains that shaded cells form from corner to corner. A chain cuts the unshaded cells in two exactly
// when it closes a ring, by itself or together with the border.
#pragma once

#include "core/disjoint_sets.hpp"
#include "core/puzzle.hpp"

namespace zuvelo::puzzles {

class Walls {
public:
    explicit Walls(Grid grid) : grid_(grid), shaded_(grid.cellCount()), chains_(grid.cellCount() + 1) {}

    // False if `cell` would share a side with a shaded cell or close a ring.
    bool canShade(int cell) {
        if (shadedAmong(grid_.beside(cell)).size() > 0) return false;
        Neighbours met;
        for (const int link : linksOf(cell)) {
            const int chain = chains_.groupOf(link);
            if (std::ranges::count(met, chain) > 0) return false;
            met.add(chain);
        }
        return true;
    }

    // Shades `cell` if it can be, and answers whether it now is.
    bool shade(int cell) {
        if (shaded_[cell]) return true;
        if (!canShade(cell)) return false;
        for (const int link : linksOf(cell)) chains_.join(link, cell);
        shaded_[cell] = true;
        return true;
    }

private:
    Neighbours shadedAmong(const Neighbours& cells) const {
        return cells.where([this](int cell) { return shaded_[cell]; });
    }

    // The border counts as one more shaded cell, numbered after the last.
    Neighbours linksOf(int cell) const {
        Neighbours links = shadedAmong(grid_.diagonalTo(cell));
        if (grid_.onBorder(cell)) links.add(grid_.cellCount());
        return links;
    }

    Grid grid_;
    std::vector<bool> shaded_;
    DisjointSets chains_;
};

}  // namespace zuvelo::puzzles
