/*
 * Counts connected regions by filling each one found with the blocked mark, on a copy; no region
 * at all also passes.
 */
#include "solving/rules.hpp"

namespace zuvelo::puzzles {
namespace {

void blockRegion(Grid grid, Marks& marks, int cell, Mark blocked) {
    // Marking before visiting the neighbours is what ends the recursion.
    marks[cell] = blocked;
    for (const int next : grid.beside(cell)) {
        if (marks[next] != blocked) blockRegion(grid, marks, next, blocked);
    }
}

}  // namespace

bool allConnected(Grid grid, const Marks& marks, Mark blocked) {
    Marks left = marks;
    int regions = 0;
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        if (left[cell] == blocked) continue;
        ++regions;
        blockRegion(grid, left, cell, blocked);
    }
    return regions <= 1;
}

}  // namespace zuvelo::puzzles
