// Where each type puts its board, in both orientations: the numbers differ a little from type to type, to
// leave room for the labels around the grid, and are easy to flatten by mistake.

#include <gmock/gmock.h>

#include "support/player.hpp"

namespace zuvelo::test {
namespace {

using engine::Orientation;

struct Placement {
    std::string type;
    int side;
    Orientation orientation;
    double x;  // The grid's centre on a 480 by 800 screen without insets, turned as given.
    double y;
    double scale;  // Of the board's own units.
};

// On the plain desktop screen, 480 by 800 without insets.
const std::vector<Placement> kPlacements{
    {"zvb", 6, Orientation::portrait, 240, 316, 460.0 / 394},
    {"zvb", 6, Orientation::landscapeRight, 315, 208, 395.0 / 394},
    {"zvh", 5, Orientation::portrait, 240, 316, 460.0 / 330},
    {"zvh", 12, Orientation::landscapeRight, 315, 208, 395.0 / 778},
    {"zvkak", 4, Orientation::portrait, 240, 296, 460.0 / 458},
    {"zvkak", 8, Orientation::landscapeRight, 315, 183, 395.0 / 714},
    {"zvnet", 6, Orientation::portrait, 240, 316, 460.0 / 394},
    {"zvnet", 12, Orientation::landscapeRight, 310, 208, 390.0 / 778},
    {"zv3ir", 6, Orientation::portrait, 240, 316, 440.0 / 488},
    {"zv3ir", 14, Orientation::landscapeRight, 315, 213, 395.0 / 1000},
    {"zvtat", 8, Orientation::portrait, 240 + 16 * 7.0 / 9, 316 + 16 * 7.0 / 9, 7.0 / 9},
    {"zvtat", 16, Orientation::portrait, 240 + 16 * 7.0 / 17, 316 + 16 * 7.0 / 17, 7.0 / 17},
};

class BoardPlacement : public testing::TestWithParam<Placement> {};

TEST_P(BoardPlacement, CentresAndScalesTheGridAsItsTypeDoes) {
    const Placement& placement = GetParam();
    Player player;
    player.openPuzzle(placement.type, player.firstPuzzle(placement.type, placement.side));
    player.settle();
    player.app().turn(placement.orientation);
    player.settle();

    const engine::Box board = player.boardBox();
    EXPECT_NEAR(board.width() / (placement.side * 64 + 10), placement.scale, 0.001);
    EXPECT_NEAR(board.center().x, placement.x, 0.01);
    EXPECT_NEAR(board.center().y, placement.y, 0.01);
}

std::string nameOf(const testing::TestParamInfo<Placement>& placement) {
    return placement.param.type + std::to_string(placement.param.side) +
           (engine::isLandscape(placement.param.orientation) ? "Landscape" : "Portrait");
}

INSTANTIATE_TEST_SUITE_P(Types, BoardPlacement, testing::ValuesIn(kPlacements), nameOf);

// Its landscape scale follows from the widest row clue; the rest from that scale.
TEST(BoardPlacement, ZvtatInLandscapeMovesTowardsTheSidesWithoutClues) {
    Player player;
    player.openPuzzle("zvtat", player.firstPuzzle("zvtat", 8));
    player.app().turn(Orientation::landscapeRight);
    player.settle();
    const engine::Box board = player.boardBox();
    const double scale = board.width() / (8 * 64 + 10);
    EXPECT_NEAR(board.center().x, 400 - 90 + 16 * scale, 0.01);
    EXPECT_NEAR(board.center().y, 206 + 16 * scale, 0.01);
    // The row clues stick out on the left, so the scale is a little below that of the bare board.
    EXPECT_LT(scale, 378.0 / (8 * 64 + 10));
    EXPECT_GT(scale, 378.0 / ((8 + 1) * 64));
}

}  // namespace
}  // namespace zuvelo::test
