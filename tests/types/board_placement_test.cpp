// Where each type puts its board, in both orientations: the numbers differ a little from type to type, to
// leave room for the labels around the grid, and are easy to flatten by mistake.

#include <map>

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

// In landscape the content area stays 800 wide while its height follows the screen, so on squarer screens
// the type's own rule would spread the board under the bands. There it is shrunk to fit between them, and
// where that rule fits, as on phones, the board stays where the rule puts it.
struct Shape {
    std::string name;
    engine::Size pixels;  // As the device stands when the app starts, upright.
    engine::Insets insets;
    // The board's square in landscapeRight, by type and side, where it must not move.
    std::map<std::string, engine::Box> unchanged;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

const std::vector<Shape> kShapes{
    {"Square", {800, 800}},
    {"Foldable6to5", {1000, 1200}},
    {"Tablet5to4", {1024, 1280}},
    {"Tablet4to3", {768, 1024}},
    {"Tablet16to10", {800, 1280}},
    {"Base", {480, 800}},
    {"LongPhone",
     {390, 844},
     {.top = 47, .left = 0, .bottom = 34, .right = 0},
     {{"zvb6", {253.885, 10.5, 614.885, 371.5}},
      {"zvb14", {253.885, 10.5, 614.885, 371.5}},
      {"zvh5", {253.885, 10.5, 614.885, 371.5}},
      {"zvh12", {253.885, 10.5, 614.885, 371.5}},
      {"zvkak4", {329.553, 61.168, 539.216, 270.832}},
      {"zvkak8", {302.422, 34.038, 566.347, 297.962}},
      {"zvnet6", {251.385, 13, 607.385, 369}},
      {"zvnet12", {251.385, 13, 607.385, 369}},
      {"zv3ir6", {288.653, 50.268, 580.116, 341.732}},
      {"zv3ir14", {270.852, 32.467, 597.918, 359.533}},
      {"zvtat8", {278.477, 44.621, 600.002, 366.147}},
      {"zvtat16", {268.389, 39.541, 600.664, 371.816}}}},
};

struct Sides {
    std::string type;
    int smallest;
    int largest;
};

const std::vector<Sides> kSides{{"zvb", 6, 14},   {"zvh", 5, 12},   {"zvkak", 4, 8},
                                {"zvnet", 6, 12}, {"zv3ir", 6, 14}, {"zvtat", 8, 16}};

class LandscapeShapes : public testing::TestWithParam<Shape> {};

TEST_P(LandscapeShapes, NoPartOfTheBoardLiesUnderABand) {
    const Shape& shape = GetParam();
    for (const Sides& sides : kSides) {
        for (const int side : {sides.smallest, sides.largest}) {
            for (const Orientation turned : {Orientation::landscapeRight, Orientation::landscapeLeft}) {
                const std::string name = sides.type + std::to_string(side);
                SCOPED_TRACE(name + " " + std::string(engine::nameOf(turned)));
                Player player;
                player.device.pixels = shape.pixels;
                player.device.insets = shape.insets;
                player.openPuzzle(sides.type, player.firstPuzzle(sides.type, side));
                player.settle();
                player.app().turn(turned);
                player.settle();

                const engine::Box screen = player.image("background_green.jpg").box;
                const engine::Box room{player.image("bg_top.png").box.right, screen.top,
                                       player.image("bg_bottom.png").box.left, screen.bottom};
                std::string under;
                for (const ScreenObject& object : player.boardObjects()) {
                    const engine::Box drawn = object.box.joinedWith(object.ink);
                    if (!room.encloses(drawn)) {
                        under += " '" + object.content + "' " + std::to_string(drawn.left) + ".." +
                                 std::to_string(drawn.right);
                    }
                }
                EXPECT_EQ(under, "") << "between the bands: " << room.left << ".." << room.right;
                const auto pinned = shape.unchanged.find(name);
                if (pinned != shape.unchanged.end() && turned == Orientation::landscapeRight) {
                    const engine::Box board = player.boardBox();
                    for (const auto& [got, expected] : {std::pair{board.left, pinned->second.left},
                                                        {board.top, pinned->second.top},
                                                        {board.right, pinned->second.right},
                                                        {board.bottom, pinned->second.bottom}}) {
                        EXPECT_NEAR(got, expected, 0.001);
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LandscapeShapes, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& shape) { return shape.param.name; });

// Taps go where the shrunk board is drawn.
TEST(BoardPlacement, ATapOnAShrunkBoardChangesTheCellUnderTheFinger) {
    Player player;
    player.device.pixels = {800, 800};
    const int id = player.firstPuzzle("zvh", 12);
    player.openPuzzle("zvh", id);
    player.app().turn(Orientation::landscapeRight);
    player.settle();
    const int last = 12 * 12 - 1;
    player.tapCell(last);
    const Codes cells = player.savedCells();
    for (int cell = 0; cell < last; ++cell) EXPECT_EQ(cells[cell], player.grid("grid_puzzle")[cell]) << cell;
    EXPECT_NE(cells[last], player.grid("grid_puzzle")[last]);
}

}  // namespace
}  // namespace zuvelo::test
