/*
 * Builds the default picture by which twins are told, and the menu lists for each pairing of
 * difficulty and side.
 */
#include "types/puzzle_type.hpp"

namespace zuvelo::puzzles {

Picture pictureOfCells(const Puzzle& puzzle) {
    constexpr int kMarks = 3;
    Picture picture = puzzle.symbols;
    // A type without symbols gets zeros here.
    picture.resize(puzzle.grid.cellCount());
    for (int cell = 0; cell < puzzle.grid.cellCount(); ++cell) {
        for (const Mark mark : {puzzle.given[cell], puzzle.solution[cell]}) {
            // Shifts in base 3, so different mixes stay apart: symbol 2 with marks numbered 0 and
            // 1 becomes 2 * 9 + 0 * 3 + 1 = 19.
            picture[cell] = picture[cell] * kMarks + static_cast<int>(mark);
        }
    }
    return picture;
}

std::vector<List> listPerSide(int difficulties, const std::vector<int>& sides) {
    std::vector<List> lists;
    for (int difficulty = 1; difficulty <= difficulties; ++difficulty) {
        for (const int side : sides) lists.push_back({difficulty, {side}});
    }
    return lists;
}

}  // namespace zuvelo::puzzles
