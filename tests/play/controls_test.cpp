// Every control of the puzzle screen, its entry popups and its clock.

#include <gmock/gmock.h>

#include "play/zvb_game.hpp"

namespace zuvelo::test {
namespace {

using engine::Color;
using engine::SystemEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// What the ink of a digit says: kInk is an ordinary entry, kHintInk a fresh hint, kRight and
// kWrong the marks of a check. Given digits are in engine::kBlack instead.
constexpr Color kInk{40, 40, 40};
constexpr Color kHintInk{0, 51, 204};
constexpr Color kRight{0, 255, 0};
constexpr Color kWrong{255, 0, 0};

// Starts on the desktop build, where the solution shows without a video; StoreControls passes
// another build name. The helpers name cells by their index in the grid.
class Controls : public ZvbGame {
protected:
    explicit Controls(const std::string& build = "desktop") : ZvbGame(build) {}

    // An open cell takes only 0 or 1, so this gives the wrong digit when the right one is passed
    // in.
    std::string other(const std::string& digit) { return digit == "0" ? "1" : "0"; }
    // What the board shows before the first move. Codes 9 and 8 are the given digits 0 and 1, and
    // other codes show nothing, so "9", " ", "8" becomes "0", "", "1".
    std::vector<std::string> startBoard() {
        std::vector<std::string> digits;
        for (const std::string& code : puzzleGrid())
            digits.push_back(code == "9" ? "0" : code == "8" ? "1" : "");
        return digits;
    }
    // Straight to the screen, as the list opens it, with the settings as they are.
    void enterAsTheList() {
        mod::Services& services = player.services();
        const mod::PuzzleType* zvb = &services.puzzleTypes.front();
        services.myData.puzzle_type = zvb;
        // The type and the entry are both set before the scene change, so the screen finds its
        // puzzle when it opens.
        player.app().runtime().dispatch([&] {
            services.myData.puzzle = services.database(*zvb).entry(id);
            player.app().runtime().scenes.gotoScene("scene.game_zvb");
        });
        player.settle();
    }
    // Taps an open cell until it shows this digit.
    void enterDigit(int cell, const std::string& digit) {
        // A cell goes from empty to 0 to 1 and back to empty, so a 1 takes two taps from empty.
        // Three taps are a full round, and the limit ends the loop for a cell that takes no taps.
        for (int tap = 0; tap < 3 && shown(cell) != digit; ++tap) player.tapCell(cell);
    }
    // Opens the puzzle and gives its first open cell the right digit and its second the wrong one.
    std::vector<int> enterRightThenWrong() {
        prepare();
        enter();
        // Read before any digit goes in, so entries 0 and 1 of the returned list are the filled
        // cells.
        std::vector<int> open = openCells();
        const Codes goal = solution();
        enterDigit(open[0], goal[open[0]]);
        enterDigit(open[1], other(goal[open[1]]));
        return open;
    }
};

TEST_F(Controls, ATapCyclesAnOpenCellAndAGivenCellTakesNone) {
    prepare();
    enter();
    const int open = openCells().front();
    std::vector<std::string> seen;
    for (int tap = 0; tap < 3; ++tap) {
        player.tapCell(open);
        seen.push_back(shown(open));
    }
    EXPECT_THAT(seen, ElementsAre("0", "1", ""));
    EXPECT_EQ(player.savedCells()[open], " ");
    // Each tap is a step, even the one that empties the cell again, and each step has its
    // snapshot. Snapshot 0 holds the start, so three taps make four files.
    EXPECT_EQ(player.save().at("puzzle_step"), 3);
    EXPECT_THAT(snapshots(), ElementsAre(saveName(0), saveName(1), saveName(2), saveName(3)));

    int given = 0;
    while (puzzleGrid()[given] == " ") ++given;
    player.tapCell(given);
    EXPECT_EQ(player.save().at("puzzle_step"), 3);
    EXPECT_EQ(ink(given), engine::kBlack);
}

TEST_F(Controls, UndoAndRedoWalkTheHistoryAndAMoveCutsItsTail) {
    prepare();
    enter();
    const std::vector<int> open = openCells();
    EXPECT_FALSE(player.isEnabled("btn_prev_step"));
    EXPECT_FALSE(player.isEnabled("btn_next_step"));
    // Three steps, each putting a 0 in its cell. Two undos go back to step 1 and one redo to step
    // 2, so open[1] is filled and open[2] is not.
    for (const int cell : {open[0], open[1], open[2]}) player.tapCell(cell);
    player.tapTool("btn_prev_step");
    player.tapTool("btn_prev_step");
    EXPECT_EQ(shown(open[1]), "");
    EXPECT_TRUE(player.isEnabled("btn_next_step"));
    player.tapTool("btn_next_step");
    EXPECT_EQ(shown(open[1]), "0");
    EXPECT_EQ(player.savedCells(), player.file(saveName(2)).at("step"));

    // Step 3 existed already, with a digit in open[2]. The new move takes its number and
    // overwrites its snapshot, so there are still four files and nothing to redo.
    player.tapCell(open[3]);
    EXPECT_THAT(snapshots(), ElementsAre(saveName(0), saveName(1), saveName(2), saveName(3)));
    EXPECT_EQ(shown(open[2]), "");
    EXPECT_FALSE(player.isEnabled("btn_next_step"));
    for (int step = 0; step < 3; ++step) player.tapTool("btn_prev_step");
    EXPECT_FALSE(player.isEnabled("btn_prev_step"));
    EXPECT_EQ(board(), startBoard());
    EXPECT_EQ(player.savedCells(), puzzleGrid());
}

TEST_F(Controls, AHistoryGoesOnBeyondStep999) {
    prepare();
    const int open = openCells().front();
    Codes before = puzzleGrid();
    Codes after = before;
    after[open] = "1";
    Json save = saveWith(after);
    save["puzzle_step"] = 1000;
    player.putFile(saveName(), save);
    // Only the last two snapshots are there: undo reads 999 and redo 1000, across the change from
    // three to four digits in the step number.
    player.putFile(saveName(999), {{"step", before}});
    player.putFile(saveName(1000), {{"step", after}});
    enter();
    player.tapTool("btn_prev_step");
    EXPECT_EQ(shown(open), "");
    player.tapTool("btn_next_step");
    EXPECT_EQ(shown(open), "1");
    EXPECT_FALSE(player.isEnabled("btn_next_step"));
    player.tapCell(open);
    EXPECT_EQ(player.save().at("puzzle_step"), 1001);
    // The name is written out to pin its form: the puzzle number is filled up to four digits, and
    // the step keeps all of its own.
    EXPECT_EQ(player.file("game_zvb_" + fmt::format("{:04}", id) + "_1001.json").at("step"),
              player.savedCells());
}

TEST_F(Controls, EntryRewritesTheSnapshotThatAStopLeftBehind) {
    prepare();
    const std::vector<int> open = openCells();
    Codes cells = puzzleGrid();
    player.putFile(saveName(0), {{"step", cells}});
    cells[open[0]] = "0";
    player.putFile(saveName(1), {{"step", cells}});
    player.putFile(saveName(2), {{"step", cells}});  // Written before the stop, the save file after it.
    cells[open[1]] = "1";
    // The save file is at step 2 with a 1 in open[1], which snapshot 2 lacks. Entry goes by the
    // save file and rewrites the snapshot.
    Json save = saveWith(cells);
    save["puzzle_step"] = 2;
    player.putFile(saveName(), save);
    enter();
    EXPECT_EQ(player.file(saveName(2)).at("step"), cells);
    // The redo reads snapshot 2 back. With the old one, open[1] would come out empty.
    player.tapTool("btn_prev_step");
    player.tapTool("btn_next_step");
    EXPECT_EQ(shown(open[1]), "1");
}

TEST_F(Controls, CheckMarksTheDigitsUntilTheNextChange) {
    const std::vector<int> open = enterRightThenWrong();
    player.tapLabel("BTN_CHECKERRORS");
    player.tapLabel("BTN_CHECKERRORS");
    EXPECT_EQ(ink(open[0]), kRight);
    EXPECT_EQ(ink(open[1]), kWrong);
    EXPECT_EQ(player.save().at("used_check"), 2);
    // A move in a third cell is enough to clear both marks.
    player.tapCell(open[2]);
    EXPECT_EQ(ink(open[0]), kInk);
    EXPECT_EQ(ink(open[1]), kInk);
}

TEST_F(Controls, EraseClearsTheWrongDigitsWithinTheirStep) {
    const std::vector<int> open = enterRightThenWrong();
    const Codes goal = solution();
    enterDigit(open[2], other(goal[open[2]]));
    const int step = player.save().at("puzzle_step");
    player.tapTool("btn_prev_step");
    player.tapTool("btn_next_step");
    ASSERT_FALSE(player.isEnabled("btn_next_step"));
    // Takes back the last tap in open[2]. A wrong 0 leaves the cell empty; a wrong 1 leaves the 0
    // before it, which is then the right digit. Either way, open[1] holds the only wrong digit.
    player.tapTool("btn_prev_step");

    player.tapLabel("BTN_ERASEERRORS");
    EXPECT_EQ(player.save().at("used_erases"), 1);  // The last digit was undone already.
    // Erasing makes no step of its own. It rewrites the current snapshot and drops the undone one:
    // if step was 4, snapshots 0 to 3 remain, which are four files.
    EXPECT_EQ(player.save().at("puzzle_step"), step - 1);
    EXPECT_EQ(shown(open[1]), "");
    EXPECT_EQ(shown(open[0]), goal[open[0]]);
    EXPECT_FALSE(player.isEnabled("btn_next_step"));
    EXPECT_EQ(snapshots().size(), static_cast<std::size_t>(step));
    EXPECT_EQ(player.file(saveName(step - 1)).at("step"), player.savedCells());
}

TEST_F(Controls, AHintFillsAnOpenCellInItsOwnInk) {
    prepare();
    enter();
    const std::vector<int> open = openCells();
    const Codes goal = solution();
    player.tapTool("btn_hint");
    // Which cell the hint picks is left open, so the test looks for the one that was filled.
    const auto filled =
        std::find_if(open.begin(), open.end(), [&](int cell) { return !shown(cell).empty(); });
    ASSERT_NE(filled, open.end());
    EXPECT_EQ(shown(*filled), goal[*filled]);
    EXPECT_EQ(ink(*filled), kHintInk);
    EXPECT_EQ(player.save().at("used_hints"), 1);
    EXPECT_EQ(player.save().at("puzzle_step"), 1);
    EXPECT_TRUE(player.isEnabled("btn_prev_step"));
    // Taps another cell, since a tap on the hinted one would change its digit. The move turns the
    // hint's ink into the ordinary one.
    player.tapCell(*filled == open[0] ? open[1] : open[0]);
    EXPECT_EQ(ink(*filled), kInk);
}

TEST_F(Controls, TheHintIsOfferedWhileTwoCellsAreOpen) {
    prepare();
    enter();
    // solve(2) leaves two cells open and solve(1) leaves one, where a hint would finish the
    // puzzle.
    player.solve(2);
    EXPECT_TRUE(player.isEnabled("btn_hint"));
    player.solve(1);
    EXPECT_FALSE(player.isEnabled("btn_hint"));
}

TEST_F(Controls, ResetAndStartOverBeginAgain) {
    // Both ways must lead to the same state from a game with play time, a move, a hint and a
    // check. Starting over needs the relaunch, as its button is on the popup that entry opens for
    // stored play time.
    for (const bool isReset : {true, false}) {
        SCOPED_TRACE(isReset ? "reset" : "start over");
        prepare();
        enter();
        const std::vector<int> open = openCells();
        player.wait(4s);
        player.tapCell(open[0]);
        player.tapTool("btn_hint");
        player.tapLabel("BTN_CHECKERRORS");
        if (isReset) {
            player.tapTool("btn_reset");
            player.settle();
            player.wait(3s);  // The question stops the clock.
            EXPECT_EQ(playtime(), 4);
            player.tapLabel("POPUP_BTN1");
        } else {
            relaunch();
            enter();
            player.tapLabel("BTN_STARTOVER");
        }
        player.settle();
        // The whole save is compared, so the play time and the counters for hints and checks must
        // be back too, not just the cells.
        Json fresh = saveWith(puzzleGrid());
        fresh["puzzle_step"] = 0;
        EXPECT_EQ(player.save(), fresh);
        EXPECT_THAT(snapshots(), IsEmpty());
        EXPECT_EQ(board(), startBoard());
        EXPECT_FALSE(player.isEnabled("btn_prev_step"));
        player.wait(2s);
        EXPECT_EQ(playtime(), 2);
    }
}

TEST_F(Controls, CancellingTheResetChangesNothing) {
    prepare();
    enter();
    player.tapCell(openCells().front());
    player.wait(2s);
    const Json before = player.save();
    player.tapTool("btn_reset");
    player.settle();
    player.wait(5s);
    player.tapLabel("POPUP_BTN2");
    player.settle();
    EXPECT_FALSE(player.seesLabel("POPUP_RESET_HD"));
    player.wait(1s);
    // 2 seconds before the question and 1 after it; the 5 in between do not count.
    EXPECT_EQ(playtime(), 3);
    EXPECT_EQ(player.savedCells(), before.at("step"));
}

TEST_F(Controls, TheResumePopupOpensForStoredPlayTime) {
    prepare();
    Codes cells = puzzleGrid();
    cells[openCells().front()] = "1";
    player.putFile(saveName(), saveWith(cells, 0));
    enter();
    EXPECT_FALSE(player.seesLabel("POPUP_RESUME_HD"));  // Cells alone do not ask.
    player.wait(2s);
    EXPECT_EQ(playtime(), 2);

    relaunch();
    player.putFile(saveName(), saveWith(cells, 75));
    enter();
    EXPECT_TRUE(player.seesLabel("POPUP_RESUME_HD"));
    // The clock waits at the stored 75 until the popup is answered.
    player.wait(5s);
    EXPECT_EQ(playtime(), 75);
    player.tapLabel("BTN_RESUME");
    player.wait(1s);
    EXPECT_EQ(playtime(), 76);
}

TEST_F(Controls, HelpPausesTheClockButTheFirstVisitsHelpDoesNot) {
    prepare();
    enter();  // Knows the puzzle's controls from here on.
    relaunch();
    // Makes the help unread again, so the next entry opens it by itself. The setting is stored as
    // true while that help is still open, and the last entry below therefore shows none.
    player.putSettings({{"isReadexplanation_zvb", false}});
    enterAsTheList();
    EXPECT_TRUE(player.seesImage("block_medium.png"));
    EXPECT_EQ(player.file("settings.json").at("isReadexplanation_zvb"), true);
    player.wait(3s);
    player.tapImage("btn_close.png");
    player.settle();
    EXPECT_FALSE(player.seesImage("block_medium.png"));
    EXPECT_EQ(playtime(), 3);

    player.tapLabel("BTN_EXPLANATION");
    player.settle();
    EXPECT_TRUE(player.seesImage("block_medium.png"));
    player.wait(5s);
    EXPECT_EQ(playtime(), 3);
    player.tapImage("btn_close.png");
    player.wait(2s);
    EXPECT_EQ(playtime(), 5);

    relaunch();
    enterAsTheList();
    EXPECT_FALSE(player.seesImage("block_medium.png"));
}

TEST_F(Controls, TheSolutionCanBeShownAndHiddenAgain) {
    prepare();
    enter();
    const std::vector<int> open = openCells();
    const Codes goal = solution();
    player.tapCell(open[0]);
    const auto played = board();
    player.tapLabel("BTN_SHOWSOLUTION");
    EXPECT_EQ(shown(open[1]), goal[open[1]]);
    // While the solution shows, nothing may change the game: the tools are off and a tap on the
    // board makes no step.
    for (const char* tool : {"btn_reset", "btn_prev_step", "btn_next_step", "btn_hint"}) {
        EXPECT_FALSE(player.isEnabled(tool)) << tool;
    }
    EXPECT_EQ(player.label("BTN_CHECKERRORS").fill, (Color{199, 199, 199}));
    player.tapCell(open[1]);  // The board takes no taps.
    EXPECT_EQ(player.save().at("puzzle_step"), 1);
    player.wait(2s);

    player.tapLabel("BTN_HIDESOLUTION");
    EXPECT_EQ(board(), played);
    EXPECT_TRUE(player.isEnabled("btn_prev_step"));
    EXPECT_TRUE(player.isEnabled("btn_hint"));
    EXPECT_EQ(playtime(), 2);  // The clock ran on.
}

TEST_F(Controls, TheSolvedViewLeavesOnlyTheWayOut) {
    prepare();
    enter();
    player.solve();
    player.settle();
    player.tapLabel("BTN_SHOWSOLUTION");  // The solved popup's, which lies on top.
    player.settle();
    EXPECT_FALSE(solvedPopupIsUp());
    for (const char* tool : {"btn_reset", "btn_prev_step", "btn_next_step", "btn_hint"}) {
        EXPECT_FALSE(player.isEnabled(tool)) << tool;
    }
    // During a game this label leads back to the player's digits. A solved puzzle has no such way
    // back.
    EXPECT_FALSE(player.seesLabel("BTN_HIDESOLUTION"));
    player.app().key("back");
    player.settle();
    EXPECT_EQ(player.scene(), "scene.menu");
    EXPECT_FALSE(player.hasFile(saveName()));
}

TEST_F(Controls, ASuspendAfterTheSolveWritesNothing) {
    prepare();
    enter();
    player.solve();
    player.settle();
    player.app().system(SystemEvent::suspend);
    EXPECT_FALSE(player.hasFile(saveName()));
    player.putFile(saveName(), saveWith(puzzleGrid(), 9));  // As a stop during the solve might leave it.
    // The resume removes the leftover save, and the exit after it writes no new one. With its 9
    // seconds of play time, such a file would bring up the resume popup on the next visit.
    player.app().system(SystemEvent::resume);
    EXPECT_FALSE(player.hasFile(saveName()));
    player.app().system(SystemEvent::exit);
    EXPECT_FALSE(player.hasFile(saveName()));
}

TEST_F(Controls, LeavingStoresThePlayTime) {
    for (const bool byKey : {true, false}) {
        prepare();
        enter();
        player.tapTool("btn_reset");  // Even with a popup open.
        player.settle();
        player.tapLabel("POPUP_BTN2");
        player.wait(3s);
        byKey ? player.app().key("back") : player.tapTool("btn_menu");
        player.settle();
        EXPECT_EQ(player.scene(), "scene.menu");
        EXPECT_EQ(player.save().at("playtime"), 3);
        EXPECT_EQ(player.save().at("finished"), 0);
        // Otherwise the next round would open with the resume popup, because of the stored 3
        // seconds.
        player.documents.files.erase(saveName());
    }
}

TEST_F(Controls, TheClockRunsOverASuspendWithNoPopup) {
    prepare();
    enter();
    player.wait(2s);
    // Suspending stores the play time by itself. The 20 seconds spent suspended are not counted,
    // so the clock ends at 2 + 3 = 5.
    player.app().system(SystemEvent::suspend);
    EXPECT_EQ(player.save().at("playtime"), 2);
    player.wait(20s);
    player.app().system(SystemEvent::resume);
    player.wait(3s);
    EXPECT_EQ(playtime(), 5);
    player.app().system(SystemEvent::exit);
    EXPECT_EQ(player.save().at("playtime"), 5);
}

// The build where the solution costs a rewarded video while online. Its tests begin on the puzzle
// screen, since SetUp runs before each test body.
class StoreControls : public Controls {
protected:
    StoreControls() : Controls("google") {}

    void SetUp() override {
        prepare();
        player.wait(3s);  // The ad SDK starts a while after the start screen.
        enter();
    }
};

TEST_F(StoreControls, TheSolutionComesAfterAWatchedVideo) {
    EXPECT_TRUE(player.seesImage("btn_large_video_zvb.png"));
    // Takes away the events up to here, so that the count below sees only what the two presses
    // cause.
    player.takeEvents("ad");
    player.tapLabel("BTN_SHOWSOLUTION");
    player.tapLabel("BTN_SHOWSOLUTION");  // A second press while it waits asks for nothing more.
    int shows = 0;
    for (const Json& ad : player.takeEvents("ad"))
        shows += ad.at("call") == "show" && ad.at("type") == "rewardedVideo";
    EXPECT_EQ(shows, 1);
    // Closing the video without a reward shows no solution, but it ends the wait, so the next
    // press can lead to one.
    player.app().adClosed();
    player.wait(1s);
    EXPECT_FALSE(player.seesLabel("BTN_HIDESOLUTION"));

    player.tapLabel("BTN_SHOWSOLUTION");
    player.app().adRewarded();
    player.wait(400ms);
    EXPECT_TRUE(player.seesLabel("BTN_HIDESOLUTION"));
}

TEST_F(StoreControls, TheVideoPictureFollowsTheConnection) {
    EXPECT_TRUE(player.seesImage("btn_large_video_zvb.png"));
    player.app().platform.network = headless::NetworkMode::offline;
    // Time enough for the screen to notice the lost connection and change the picture.
    player.wait(5s);
    EXPECT_FALSE(player.seesImage("btn_large_video_zvb.png"));
    EXPECT_TRUE(player.seesImage("btn_large_zvb.png"));
    // Offline, the solution shows at once.
    player.tapLabel("BTN_SHOWSOLUTION");
    EXPECT_TRUE(player.seesLabel("BTN_HIDESOLUTION"));
}

}  // namespace
}  // namespace zuvelo::test
