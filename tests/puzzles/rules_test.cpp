// The rules and the cell codes of each type, on boards small enough to work out by hand.
#include <gtest/gtest.h>

#include "fixtures.hpp"
#include "solving/search.hpp"

namespace zuvelo::puzzles {
namespace {

// A board written by hand, its rows parted by slashes, with the clues that its type needs beside
// the grid.
struct Sketch {
    PuzzleType type;
    std::string start;
    Fields clues{};

    Fields fields(const std::string& solution) const {
        Fields all = clues;
        all.insert({{"grid_puzzle", codes(start)}, {"grid_solution", codes(solution)}});
        return all;
    }

    // The side is the place of the first slash, 2 for "12/21", so a start needs at least two rows.
    // The start also fills in for the solution, which the tests get from the search instead.
    Puzzle puzzle() const { return type.read(fields(start), Grid{static_cast<int>(start.find('/'))}); }
};

Fields sums(const std::string& rows, const std::string& columns) {
    return {{"grid_right", rows}, {"grid_bottom", columns}};
}

Fields tents(const std::string& rows, const std::string& columns) {
    return {{"grid_rownumbers", rows}, {"grid_colnumbers", columns}};
}

TEST(Rules, TheSearchCountsEverySolutionOnce) {
    struct Case {
        const char* what;
        std::size_t solutions;
        Sketch sketch;
    };
    const std::string empty = "....../....../....../....../....../......";
    // Two counts by hand. In "12/21" nothing repeats, so the board may stay as it is or lose any
    // one of its four cells: 1 + 4 = 5. With every sum 3 on side 3, each row is --X or XX-; the
    // last column then needs --X either in row 3 alone or in rows 1 and 2, which leaves 2 boards.
    const std::vector<Case> cases{
        {"equal lines allowed", 11222, {blueAndWhite(), empty}},
        {"equal lines forbidden", 4140, {zerosAndOnes(), empty}},
        {"any one cell may be shaded, but no two", 5, {noDoubles(), "12/21"}},
        {"shading both doubles away cuts the board", 0, {noDoubles(), "11/11"}},
        {"3 is also 1 + 2", 2, {weightedSums(), "   /   /   ", sums("3,3,3", "3,3,3")}},
        {"a ring", 0, {pipework(), "63/c9"}},
        {"two networks", 0, {pipework(), "41/41"}},
        {"as many arms as a network, but a ring and an island", 0, {pipework(), "632/cb8/4d1"}},
        {"tents either side", 2, {campsite(), " 1 /   / 1 ", tents("1,0,1", "1,0,1")}},
        {"two pairings of the same tents", 1, {campsite(), " 1 /1 1/ 1 ", tents("2,0,2", "2,0,2")}},
        {"tents corner to corner", 0, {campsite(), " 1/1 ", tents("1,1", "1,1")}},
        {"two trees with one tent", 0, {campsite(), " 1  /1   /    /  1 ", tents("1,0,0,2", "1,1,0,1")}},
    };
    for (const auto& [what, solutions, sketch] : cases) {
        // The limit is one above the expected count, so that a surplus solution shows up instead
        // of being cut off.
        EXPECT_EQ(findSolutions(sketch.type.rules(sketch.puzzle()), solutions + 1).size(), solutions) << what;
    }
}

TEST(Rules, TheSolutionIsWrittenInTheCodesThatTheAppReads) {
    // Cells given at the start keep their codes, as 8 and 9 do in the first case, while found
    // cells get the solution's codes, here 0 and 1. A shaded number turns into a letter: the
    // second 2 of "22/12" becomes b.
    const std::vector<std::pair<Sketch, std::string>> cases{
        {{zerosAndOnes(), "89/  "}, "89/01"},
        {{blueAndWhite(), "B-/--"}, "BW/WB"},
        {{noDoubles(), "22/12"}, "2b/12"},
        {{weightedSums(), "   /   /   ", sums("3,3,0", "2,2,1")}, "--X/XX-/---"},
        {{pipework(), "c9/12"}, "63/88"},
        {{campsite(), "1  /   /   ", tents("1,0,0", "0,1,0")}, "120/000/000"},
    };
    for (const auto& [sketch, solved] : cases) {
        Puzzle puzzle = sketch.puzzle();
        const std::vector<Marks> solutions = findSolutions(sketch.type.rules(puzzle), 2);
        ASSERT_EQ(solutions.size(), 1U) << sketch.type.name;
        // The puzzle was read with its start as the solution, so the expected codes can only come
        // from what the search found.
        puzzle.solution = solutions.front();
        // All fields are compared, so the start and the clues must also survive the reading and
        // writing unchanged.
        EXPECT_EQ(sketch.type.write(puzzle), sketch.fields(solved)) << sketch.type.name;
    }
}

}  // namespace
}  // namespace zuvelo::puzzles
