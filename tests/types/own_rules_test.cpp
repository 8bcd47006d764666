// What one type has and the others do not: the totals, counters and clue colours beside the board, the
// ticks of the trees, and the long press and the locks of the pieces.

#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "mod/vars.hpp"
#include "types/solution_view.hpp"

namespace zuvelo::test {
namespace {

using engine::Color;
using engine::TouchPhase;
using Kind = ScreenObject::Kind;

// Fills expected on labels beside a board: green where the sum meets the clue, red where it does
// not. Dark grey is the zvkak total while its sum is 0.
constexpr Color kGreen{0, 222, 0};
constexpr Color kRed{222, 0, 0};
constexpr Color kDarkGrey{25, 25, 25};

enum class Line { row, column };

// Drives a real player through one opened puzzle. Each test has to call `open` first, because the
// helpers index with `side_`, and `start` and `solution` stay empty until then.
class OwnRules : public testing::Test {
protected:
    // The grids are read after the puzzle is opened, since the short form of `player.grid` refers
    // to the puzzle opened last.
    void open(const std::string& type, int side) {
        player.openPuzzle(type, player.firstPuzzle(type, side));
        player.settle();
        start = player.grid("grid_puzzle");
        solution = player.grid("grid_solution");
        side_ = side;
    }

    // The labels of a line outside the board, from the left or from the top.
    std::vector<ScreenObject> labels(Line line, int index) {
        // The first and last cells are opposite corners of the board, so their edges tell whether
        // a label lies outside it.
        const std::vector<engine::Box> cells = player.cellBoxes();
        const engine::Box first = cells.front();
        const engine::Box last = cells.back();
        // One cell is enough to fix the line. With a side of 4, row 2 is located by cell 8 and
        // column 2 by cell 2.
        const engine::Box along = line == Line::row ? cells[index * side_] : cells[index];
        std::vector<ScreenObject> found;
        for (const ScreenObject& object : player.app().look()) {
            if (object.kind != Kind::text) continue;
            const engine::Point centre = object.box.center();
            // A label belongs to the line if its centre is within 2 units of the line's centre and
            // beyond the board on either side. The tolerance allows for small offsets without
            // reaching a neighbouring line.
            const bool isBeside = line == Line::row ? std::abs(centre.y - along.center().y) < 2 &&
                                                          (centre.x < first.left || centre.x > last.right)
                                                    : std::abs(centre.x - along.center().x) < 2 &&
                                                          (centre.y < first.top || centre.y > last.bottom);
            if (isBeside) found.push_back(object);
        }
        // Labels of one line share a centre on one axis, so the sum of left and top orders them
        // mainly along the other. The tests rely on that order when they index the result.
        std::sort(found.begin(), found.end(), [](const ScreenObject& a, const ScreenObject& b) {
            return a.box.left + a.box.top < b.box.left + b.box.top;
        });
        return found;
    }

    // Read from the save file and not from the screen, so a check on this also proves that the
    // move was written.
    Codes cells() { return player.savedCells(); }
    // Falls back to 0 if the save has no such key, but the save file itself must exist.
    int step() { return player.save().value("puzzle_step", 0); }
    // Throws if the save has no "locked" list or the list is too short for the cell, so a missing
    // entry never passes for 0.
    int lockOf(int cell) { return player.save().at("locked").at(cell).get<int>(); }
    int cellOf(int row, int column) const { return row * side_ + column; }

    // A black copy of an image has the same content as the image itself, so it is left out by its
    // fill. Otherwise the copy alone would count as the image being shown.
    bool shows(int cell, const std::string& image) {
        const auto objects = player.cellObjects(cell);
        return std::any_of(objects.begin(), objects.end(), [&](const ScreenObject& object) {
            return object.content == mod::imgDir + image && object.fill != engine::kBlack;
        });
    }

    // The list for a cell starts with its square, whatever lies on top, so the front object
    // carries the tint.
    Color squareOf(int cell) { return player.cellObjects(cell).front().fill; }

    // This member hides the free function of the same name, hence the qualified call. A failed
    // ASSERT here leaves only this helper, and the calling test goes on.
    void showSolution() {
        test::showSolution(player);
        ASSERT_TRUE(player.seesLabel("BTN_HIDESOLUTION"));
    }

    void hideSolution() {
        player.tapLabel("BTN_HIDESOLUTION");
        player.settle();
    }

    // The reset button only opens a popup, and the second tap confirms it. The waits let the popup
    // arrive before that tap and leave before the next look at the board.
    void reset() {
        player.tapTool("btn_reset");
        player.settle();
        player.tapLabel("POPUP_BTN1");
        player.settle();
    }

    Player player;
    Codes start;
    Codes solution;
    int side_ = 0;
};

// A sum of 0 gives `notBegun` even where the clue is "0". Otherwise the sum is compared as text: 6
// against "6" is green, 2 against "6" is red.
Color clueColour(int sum, const std::string& clue, Color notBegun) {
    if (sum == 0) return notBegun;
    return std::to_string(sum) == clue ? kGreen : kRed;
}

TEST_F(OwnRules, ZvkakTotalsAddTheWeightsOfTheShadedCells) {
    open("zvkak", 4);
    const Codes rowClues = player.grid("grid_right");
    auto row = labels(Line::row, 0);  // Its weight, its clue and its total.
    // Guards the fixed indices below, where 2 is the total.
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0].content, "1");
    EXPECT_EQ(row[1].content, rowClues[0]);
    EXPECT_EQ(row[2].content, "0");
    EXPECT_EQ(row[2].fill, kDarkGrey);

    // One tap shades a blank cell. The second column weighs 2 in a row total, and the first row
    // weighs 1 in a column total, so the same cell adds different amounts to its two lines.
    player.tapCell(cellOf(0, 1));
    EXPECT_EQ(labels(Line::row, 0)[2].content, "2");
    EXPECT_EQ(labels(Line::row, 0)[2].fill, clueColour(2, rowClues[0], kDarkGrey));
    EXPECT_EQ(labels(Line::column, 1)[2].content, "1");
    // The fourth column weighs 4, so the row total becomes 2 + 4 = 6.
    player.tapCell(cellOf(0, 3));
    EXPECT_EQ(labels(Line::row, 0)[2].content, "6");
    EXPECT_EQ(labels(Line::row, 0)[2].fill, clueColour(6, rowClues[0], kDarkGrey));

    // The solution view shows every total at its clue; leaving it gives the player's back.
    showSolution();
    for (int line = 0; line < side_; ++line) {
        const auto total = labels(Line::row, line)[2];
        EXPECT_EQ(total.content, rowClues[line]);
        // A line with clue "0" has nothing shaded even when solved, so its total keeps the colour
        // of a sum of 0.
        EXPECT_EQ(total.fill, rowClues[line] == "0" ? kDarkGrey : kGreen);
    }
    hideSolution();
    EXPECT_EQ(labels(Line::row, 0)[2].content, "6");

    // A reset counts again.
    reset();
    EXPECT_EQ(labels(Line::row, 0)[2].content, "0");
}

TEST_F(OwnRules, Zv3irCountersCountBothColoursOfALineGivenCellsIncluded) {
    open("zv3ir", 6);
    // Recounts a line from the saved codes, independently of the label it is compared with. A row
    // of B, -, W, B, -, - gives "2/1".
    const auto countOf = [&](int index, Line line = Line::row) {
        int blue = 0;
        int white = 0;
        const Codes now = cells();
        for (int along = 0; along < side_; ++along) {
            const std::string& code = now[line == Line::row ? cellOf(index, along) : cellOf(along, index)];
            blue += code == "B" ? 1 : 0;
            white += code == "W" ? 1 : 0;
        }
        return fmt::format("{}/{}", blue, white);
    };
    ASSERT_EQ(labels(Line::row, 0).size(), 1u);
    EXPECT_EQ(labels(Line::row, 0)[0].content, countOf(0));
    // Without a given cell in this row, the comparison above would not show that given cells are
    // counted.
    EXPECT_NE(countOf(0), "0/0");

    // A given cell ignores the tap, so no step is recorded.
    const int given = static_cast<int>(std::find(start.begin(), start.end(), "B") - start.begin());
    player.tapCell(given);
    EXPECT_EQ(step(), 0);

    // The first tap on an empty cell makes it "B". Its row is `free / side_` and its column `free
    // % side_`, and both counters must follow.
    const int free = static_cast<int>(std::find(start.begin(), start.end(), "-") - start.begin());
    player.tapCell(free);
    EXPECT_EQ(cells()[free], "B");
    EXPECT_EQ(labels(Line::row, free / side_)[0].content, countOf(free / side_));
    EXPECT_EQ(labels(Line::column, free % side_)[0].content, countOf(free % side_, Line::column));

    showSolution();
    for (int line = 0; line < side_; ++line) {
        // With a side of 6, a solved line holds three cells of each colour.
        EXPECT_EQ(labels(Line::row, line)[0].content, "3/3");
        EXPECT_EQ(labels(Line::column, line)[0].content, "3/3");
    }
    hideSolution();
    EXPECT_EQ(labels(Line::row, free / side_)[0].content, countOf(free / side_));
}

TEST_F(OwnRules, ZvtatTicksTreesAsMovesAndColoursItsCluesByTents) {
    open("zvtat", 8);
    // "1" is the code of a tree. Its tick is kept in the "locked" list, apart from the cell codes,
    // yet it counts as a step and can be undone and redone.
    const int tree = static_cast<int>(std::find(start.begin(), start.end(), "1") - start.begin());
    player.tapCell(tree);
    EXPECT_EQ(lockOf(tree), 1);
    EXPECT_TRUE(shows(tree, "zvtat/icon_check.png"));
    EXPECT_EQ(step(), 1);
    player.tapTool("btn_prev_step");
    EXPECT_EQ(lockOf(tree), 0);
    EXPECT_FALSE(shows(tree, "zvtat/icon_check.png"));
    player.tapTool("btn_next_step");
    EXPECT_TRUE(shows(tree, "zvtat/icon_check.png"));

    // A line without a tent is black, whatever its clue.
    const Codes rowClues = player.grid("grid_rownumbers");
    const int tent = static_cast<int>(std::find(solution.begin(), solution.end(), "2") - solution.begin());
    const int row = tent / side_;
    EXPECT_EQ(labels(Line::row, row)[0].fill, engine::kBlack);
    // The first tap makes the blank cell "0" and the second "2", a tent.
    player.tapCell(tent);
    player.tapCell(tent);
    ASSERT_EQ(cells()[tent], "2");
    EXPECT_EQ(labels(Line::row, row)[0].content, rowClues[row]);
    // The line now has exactly one tent, so the label is green only if its clue is "1", and red
    // for a larger clue.
    EXPECT_EQ(labels(Line::row, row)[0].fill, clueColour(1, rowClues[row], engine::kBlack));

    // In the solution view every tree is ticked and every label black; then only the player's ticks stay.
    showSolution();
    int ticks = 0;
    for (int cell = 0; cell < std::ssize(start); ++cell) {
        if (start[cell] == "1") ticks += shows(cell, "zvtat/icon_check.png") ? 1 : 0;
    }
    EXPECT_EQ(ticks, std::count(start.begin(), start.end(), "1"));
    EXPECT_EQ(labels(Line::row, row)[0].fill, engine::kBlack);
    hideSolution();
    // The search starts behind the first tree, to find one that the player never ticked.
    const int otherTree =
        static_cast<int>(std::find(start.begin() + tree + 1, start.end(), "1") - start.begin());
    EXPECT_TRUE(shows(tree, "zvtat/icon_check.png"));
    EXPECT_FALSE(shows(otherTree, "zvtat/icon_check.png"));
    EXPECT_EQ(labels(Line::row, row)[0].fill, clueColour(1, rowClues[row], engine::kBlack));

    // A reset takes the ticks and brings the labels up to date.
    reset();
    EXPECT_EQ(lockOf(tree), 0);
    EXPECT_FALSE(shows(tree, "zvtat/icon_check.png"));
    EXPECT_EQ(labels(Line::row, row)[0].fill, engine::kBlack);
}

// A list of ticks that is too short, or holds what was never written, reads as no tick.
TEST_F(OwnRules, ZvtatReadsAShortListOfTicksAsZeros) {
    open("zvtat", 8);
    const int tree = static_cast<int>(std::find(start.begin(), start.end(), "1") - start.begin());
    const int laterTree =
        static_cast<int>(std::find(start.begin() + tree + 1, start.end(), "1") - start.begin());
    Json save = player.save();
    // Some play time makes the app offer to resume this save, which the tap on "BTN_RESUME" below
    // needs.
    save["playtime"] = 5;
    save["locked"] = Json::array();
    // The list ends at the tree. If that is cell 2, it becomes true, true, "1": the text counts as
    // a tick, the booleans do not.
    for (int cell = 0; cell <= tree; ++cell) save["locked"].push_back(cell == tree ? Json("1") : Json(true));
    // The app is restarted before the file is put in place, so the earlier run can no longer write
    // over it.
    player.launch();
    player.wait(2s);
    player.putFile(player.saveName(), save);
    player.openPuzzle("zvtat", player.firstPuzzle("zvtat", 8));
    player.settle();
    player.tapLabel("BTN_RESUME");
    player.settle();
    EXPECT_TRUE(shows(tree, "zvtat/icon_check.png"));
    EXPECT_FALSE(shows(laterTree, "zvtat/icon_check.png"));
    // This tree lies past the end of the short list, so ticking it shows that the list grows. The
    // next save must hold one number for each cell, with the booleans turned to 0.
    player.tapCell(laterTree);
    const Json locked = player.save().at("locked");
    ASSERT_EQ(locked.size(), start.size());
    for (int cell = 0; cell < std::ssize(start); ++cell) {
        EXPECT_EQ(locked[cell], cell == tree || cell == laterTree ? 1 : 0) << cell;
    }
}

TEST_F(OwnRules, ZvtatErasedTentStaysInSightForItsFlashButNeverHidesANewOne) {
    open("zvtat", 8);
    // Finds a cell that starts blank and is "0" in the solution, so that a tent there is surely an
    // error.
    int wrong = 0;
    while (start[wrong] != " " || solution[wrong] != "0") ++wrong;
    // Needs the cell to be blank: its two taps lead over "0" to "2".
    const auto pitchWrongTent = [&] {
        player.tapCell(wrong);
        player.tapCell(wrong);
    };

    pitchWrongTent();
    player.tapLabel("BTN_ERASEERRORS");
    // The saved code is blank at once, while the picture of the tent outlasts it by more than 300
    // ms and less than 600 ms.
    EXPECT_EQ(cells()[wrong], " ");
    player.wait(300ms);
    EXPECT_TRUE(shows(wrong, "zvtat/icon_2.png"));
    player.wait(300ms);
    EXPECT_FALSE(shows(wrong, "zvtat/icon_2.png"));

    pitchWrongTent();
    player.tapLabel("BTN_ERASEERRORS");
    player.wait(100ms);
    // The new tent is pitched while the old one's flash still runs. The end of that flash, well
    // within the following second, must not take the new picture away.
    pitchWrongTent();
    player.wait(1s);
    EXPECT_EQ(cells()[wrong], "2");
    EXPECT_TRUE(shows(wrong, "zvtat/icon_2.png"));
}

constexpr Color kLocked{128, 128, 128};

// Each of the four bits is an arm. All move down one place and the lowest wraps round to the top,
// so "1" becomes "8" and "3" becomes "9". Expects a single lowercase hexadecimal digit.
std::string zvnetTurn(const std::string& piece) {
    const std::string pieces = "0123456789abcdef";
    const std::size_t arms = pieces.find(piece);
    return {pieces[arms >> 1 | (arms & 1) << 3]};
}

// Opens the puzzle for every test and keeps the centre of its first cell, which holds only while
// the board stays where it was at set-up.
class Zvnet : public OwnRules {
protected:
    void SetUp() override {
        open("zvnet", 6);
        cell = 0;
        centre = player.cellBoxes()[cell].center();
    }

    // Leaves the finger down, so that a test can look at the preview. The caller has to end or
    // cancel the touch.
    void longPress() {
        player.app().touch(TouchPhase::began, centre);
        player.wait(1300ms);
    }

    int cell = 0;
    engine::Point centre;
};

TEST_F(Zvnet, ALongPressLocksAPieceAgainstTaps) {
    longPress();
    EXPECT_EQ(squareOf(cell), kLocked);  // Before the finger lifts.
    // The grey square is only a preview at this point; the lock is stored and counted as a step
    // when the finger lifts.
    EXPECT_EQ(step(), 0);
    player.app().touch(TouchPhase::ended, centre);
    EXPECT_EQ(lockOf(cell), 1);
    EXPECT_EQ(cells()[cell], start[cell]);
    EXPECT_EQ(step(), 1);

    player.tapCell(cell);
    EXPECT_EQ(cells()[cell], start[cell]);
    EXPECT_EQ(step(), 1);

    // The solution view shows no lock, and leaving it brings the lock back.
    showSolution();
    EXPECT_EQ(squareOf(cell), engine::kWhite);
    hideSolution();
    EXPECT_EQ(squareOf(cell), kLocked);

    // A second long press unlocks; undo locks again.
    longPress();
    EXPECT_EQ(squareOf(cell), engine::kWhite);
    player.app().touch(TouchPhase::ended, centre);
    EXPECT_EQ(lockOf(cell), 0);
    player.tapTool("btn_prev_step");
    EXPECT_EQ(lockOf(cell), 1);
    EXPECT_EQ(squareOf(cell), kLocked);
}

TEST_F(Zvnet, APressThatEndsOffItsCellIsOverAndLeavesNoPreview) {
    const engine::Box board = player.cellBoxes().front();
    const engine::Point offBoard{board.left + 5, board.top - 40};
    const engine::Point neighbour = player.cellBoxes()[cell + 1].center();
    // Covers four cases, two ways to end a touch in two places. Each round can start with a fresh
    // press because the round before must have left the cell unlocked.
    for (const TouchPhase end : {TouchPhase::ended, TouchPhase::cancelled}) {
        for (const engine::Point where : {offBoard, neighbour}) {
            longPress();
            player.app().touch(TouchPhase::moved, where);
            player.app().touch(end, where);
            EXPECT_EQ(squareOf(cell), engine::kWhite);
            // Longer than a long press takes, so a timer still running for the ended touch would
            // show itself here.
            player.wait(1500ms);
            EXPECT_EQ(squareOf(cell), engine::kWhite);
            EXPECT_EQ(step(), 0);
        }
    }
    // The next tap turns the piece.
    player.tapCell(cell);
    EXPECT_EQ(lockOf(cell), 0);
    // Holds for a piece other than "0" and "f", which look the same after a quarter turn.
    EXPECT_NE(cells()[cell], start[cell]);
}

// A finger that creeps along its cell has moved as far as from where it began.
TEST_F(Zvnet, AFingerThatCreepsFarWithinItsCellTurnsThePieceInsteadOfLockingIt) {
    const engine::Box square = player.cellBoxes()[cell];
    // The finger goes from 3 to 48 units inside the left edge, in five moves of 9, so the cell
    // must be wider than that for the finger to stay within it.
    ASSERT_GT(square.width(), 50);
    engine::Point finger{square.left + 3, square.center().y};
    player.app().touch(TouchPhase::began, finger);
    for (int step = 0; step < 5; ++step) {
        finger.x += 9;
        player.app().touch(TouchPhase::moved, finger);
    }
    // As long as the wait in `longPress`, so a press that had kept still would be locked by now.
    player.wait(1300ms);
    EXPECT_EQ(squareOf(cell), engine::kWhite);
    player.app().touch(TouchPhase::ended, finger);
    EXPECT_EQ(lockOf(cell), 0);
    EXPECT_EQ(cells()[cell], zvnetTurn(start[cell]));
}

// The last argument of `touch` tells the fingers apart. Lifting finger 0 does nothing once finger
// 1 has taken over, and lifting finger 1 then counts as a tap on its own cell.
TEST_F(Zvnet, ASecondFingerTakesThePressOverAndPutsBackTheFirstCell) {
    const int neighbour = cell + 1;
    const engine::Point there = player.cellBoxes()[neighbour].center();
    longPress();
    player.app().touch(TouchPhase::began, there, 1);
    EXPECT_EQ(squareOf(cell), engine::kWhite);
    player.app().touch(TouchPhase::ended, centre, 0);
    EXPECT_EQ(step(), 0);
    player.app().touch(TouchPhase::ended, there, 1);
    EXPECT_EQ(cells()[cell], start[cell]);
    EXPECT_EQ(lockOf(cell), 0);
    EXPECT_EQ(cells()[neighbour], zvnetTurn(start[neighbour]));
    EXPECT_EQ(lockOf(neighbour), 0);
}

TEST_F(Zvnet, ACodeFromAFileThatIsNoPieceShowsItsStartCode) {
    const std::string saveName = player.saveName();
    Json save = player.save();
    save["step"][cell] = "../../fonts/x";
    // With one step taken, undo is available and goes back to the snapshot of step 0, which is
    // written below.
    save["puzzle_step"] = 1;
    Json snapshot = save;
    // Two characters that are each a piece on their own, but not together. This covers the undo
    // path, as the other text covers opening the save.
    snapshot["step"][cell] = "4d";
    player.launch();
    player.wait(2s);
    player.putFile(saveName, save);
    player.putFile(player.saveName(0), snapshot);
    player.openPuzzle("zvnet", player.firstPuzzle("zvnet", 6));
    player.settle();
    EXPECT_TRUE(shows(cell, "zvnet/" + start[cell] + ".png"));
    player.tapTool("btn_prev_step");
    EXPECT_TRUE(shows(cell, "zvnet/" + start[cell] + ".png"));
    // Neither of the two codes may have raised an error event on its way to the screen.
    EXPECT_TRUE(player.takeEvents("error").empty());
}

}  // namespace
}  // namespace zuvelo::test
