// The puzzle screen's hard cases: hints with little left to hint, the clock, best times, stored files of the
// wrong shape, and touches that must not count.

#include <gmock/gmock.h>

#include "play/zvb_game.hpp"

namespace zuvelo::test {
namespace {

using engine::SystemEvent;
using engine::TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

// The build name passes through to ZvbGame, so the two subclasses below run these same helpers on
// the google and simulator builds.
class HardCases : public ZvbGame {
protected:
    explicit HardCases(const std::string& build = "desktop") : ZvbGame(build) {}

    // The best-time file keys its times by the id padded to four digits, so id 7 is looked up as
    // "0007".
    std::string paddedId() { return fmt::format("{:04}", id); }
    // The solution with the last open cell opened again.
    Codes oneCellShort() {
        // Starts from the solution and opens a cell that the puzzle itself leaves open, so no
        // given digit is lost and one right digit solves the board. prepare() must have picked a
        // puzzle first.
        Codes cells = solution();
        cells[openCells().back()] = " ";
        return cells;
    }
};

TEST_F(HardCases, AHintFillsTheOnlyOpenCellEveryTime) {
    prepare(14);
    // Drawing 196 times among 196 cells misses the one open cell about one time in three.
    for (int round = 0; round < 10; ++round) {
        // One round proves little: 196 random draws would find the cell about 63 times in 100, but
        // ten rounds in a row only about once in 100. The restart leaves the solved screen of the
        // round before.
        relaunch();
        player.putFile(saveName(), saveWith(oneCellShort()));
        enter();
        player.tapTool("btn_hint");
        player.settle();
        ASSERT_TRUE(solvedPopupIsUp()) << "round " << round;
    }
}

TEST_F(HardCases, AHintWithNoOpenCellIsCountedAndChangesNothing) {
    prepare();
    Codes cells = solution();
    // A full board with one wrong digit leaves nothing to hint, yet is not solved. The flip turns
    // "0" into "1" and any other code into "0", so the cell differs from the solution either way.
    const int wrong = openCells().front();
    cells[wrong] = cells[wrong] == "0" ? "1" : "0";
    player.putFile(saveName(), saveWith(cells));
    enter();
    player.tapTool("btn_hint");
    EXPECT_EQ(player.save().at("used_hints"), 1);
    EXPECT_EQ(player.save().at("puzzle_step"), 1);
    EXPECT_EQ(player.savedCells(), cells);
    // The hint still takes a step: snapshots 0 and 1 hold the board before and after it, and both
    // show the same cells.
    EXPECT_EQ(player.file(saveName(0)), player.file(saveName(1)));
    EXPECT_FALSE(solvedPopupIsUp());
}

TEST_F(HardCases, AHintCutsTheRedoTail) {
    prepare();
    enter();
    const std::vector<int> open = openCells();
    // Three taps make steps 1 to 3 with snapshots 0 to 3, and two undos go back to step 1. The
    // hint then becomes step 2 and removes snapshot 3, or redo would lead to a board that does not
    // follow from the hint.
    for (const int cell : {open[0], open[1], open[2]}) player.tapCell(cell);
    player.tapTool("btn_prev_step");
    player.tapTool("btn_prev_step");
    player.tapTool("btn_hint");
    EXPECT_THAT(snapshots(), ElementsAre(saveName(0), saveName(1), saveName(2)));
    EXPECT_FALSE(player.isEnabled("btn_next_step"));
    EXPECT_TRUE(player.isEnabled("btn_prev_step"));
    EXPECT_EQ(player.save().at("puzzle_step"), 2);
}

// A popup that pauses the clock, with the taps that open and close it.
struct PausingPopup {
    // Names the round in failure messages; the value "resume" also selects the special case in the
    // loop and in the expected time.
    const char* name;
    std::function<void(Player&)> open;
    std::function<void(Player&)> close;
};

TEST_F(HardCases, AClockThatAPopupPausedStaysPausedOverASuspend) {
    // The resume popup needs no tap to open, because entering a puzzle with a stored play time
    // brings it up.
    const std::vector<PausingPopup> popups{
        {"help", [](Player& p) { p.tapLabel("BTN_EXPLANATION"); },
         [](Player& p) { p.tapImage("btn_close.png"); }},
        {"reset", [](Player& p) { p.tapTool("btn_reset"); }, [](Player& p) { p.tapLabel("POPUP_BTN2"); }},
        {"resume", [](Player&) {}, [](Player& p) { p.tapLabel("BTN_RESUME"); }},
    };
    prepare();
    for (const PausingPopup& popup : popups) {
        SCOPED_TRACE(popup.name);
        relaunch();
        player.putFile(saveName(), saveWith(puzzleGrid(), 10));
        enter();
        // Help and reset need a running clock first, so the resume popup is answered before them.
        // In the "resume" round it is the popup under test and stays up.
        if (player.seesLabel("BTN_RESUME") && std::string(popup.name) != "resume") {
            player.tapLabel("BTN_RESUME");
            player.settle();
        }
        // These seconds count for help and reset, but not for resume, where the clock has stood
        // still since the puzzle was entered.
        player.wait(2s);
        popup.open(player);
        player.settle();
        player.app().system(SystemEvent::suspend);
        player.wait(30s);
        player.app().system(SystemEvent::resume);
        // The app is active again but the popup is still open, so these five seconds must not
        // count. A system resume that restarted the clock would give 20 instead of 15 for help and
        // reset.
        player.wait(5s);
        popup.close(player);
        player.wait(3s);
        EXPECT_EQ(playtime(), std::string(popup.name) == "resume" ? 10 + 3 : 10 + 2 + 3);
    }
}

TEST_F(HardCases, BestTimesCompareAsDurations) {
    struct Case {
        // Empty means that the file holds no time for this puzzle.
        std::optional<std::string> stored;
        int playtime;
        std::string kept;
    };
    // 100 * 3600 seconds is 100:00:00, one second slower than 99:59:59, so the stored time stays.
    // The next row turns this round: 5 seconds beat a stored 100:00:00.
    const std::vector<Case> cases{
        {"99:59:59", 100 * 3600, "99:59:59"},  // As text, 100:00:00 would come first.
        {"100:00:00", 5, "00:00:05"},         {"00:00:05", 5, "00:00:05"},
        {"00:00:04", 5, "00:00:04"},          {"a while", 5, "00:00:05"},  // No time counts as none.
        {std::nullopt, 5, "00:00:05"},
    };
    prepare();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stored.value_or("none"));
        relaunch();
        Json times = Json::object();
        if (each.stored) times[paddedId()] = *each.stored;
        // "kept" has nothing to do with the times; it must survive when the file is written again
        // with a new one.
        player.putFile("stats_zvb.json", {{"times", times}, {"kept", true}});
        player.putFile(saveName(), saveWith(oneCellShort(), each.playtime));
        enter();
        // The stored play time is taken up and the last cell filled at once, so the solve counts
        // as each.playtime seconds.
        player.tapLabel("BTN_RESUME");
        player.settle();
        player.solve();
        player.settle();
        ASSERT_TRUE(solvedPopupIsUp());
        EXPECT_EQ(player.file("stats_zvb.json").at("times").at(paddedId()), each.kept);
        EXPECT_EQ(player.file("stats_zvb.json").at("kept"), true);
    }
}

TEST_F(HardCases, ABestTimeFileThatWentMissingIsCreated) {
    prepare();
    // The file goes while the app is already running, so the solve itself has to create it. No
    // time passes before that, and zero seconds still make a best time.
    player.documents.files.erase("stats_zvb.json");
    enter();
    player.solve();
    EXPECT_EQ(player.file("stats_zvb.json").at("times").at(paddedId()), "00:00:00");
}

TEST_F(HardCases, TheSaveFileOutlivesABestTimeThatCouldNotBeWritten) {
    prepare();
    enter();
    // Refuses changes to the best-time file alone. The save file could be removed, but must stay
    // as long as the time of the solve is not stored.
    player.documents.allows = [](MemoryDocuments::Change, const std::string& name) {
        return name != "stats_zvb.json";
    };
    player.solve();
    player.settle();
    EXPECT_TRUE(solvedPopupIsUp());
    EXPECT_TRUE(player.hasFile(saveName()));

    // Leaving tries again.
    player.documents.allows = [](MemoryDocuments::Change, const std::string&) { return true; };
    player.tapLabel("BTN_CONTINUE");
    player.settle();
    EXPECT_TRUE(player.file("stats_zvb.json").at("times").contains(paddedId()));
    EXPECT_FALSE(player.hasFile(saveName()));
}

class StoreHardCases : public HardCases {
protected:
    // On the google build, asking for the solution starts a rewarded video, which the test below
    // needs.
    StoreHardCases() : HardCases("google") {}
};

TEST_F(StoreHardCases, AVideoThatEndsAfterTheSolveStartsNoSolutionView) {
    prepare();
    player.wait(3s);  // The ad SDK starts a while after the start screen.
    enter();
    // Drops the ad events of the start, so that the check below sees what the tap caused.
    player.takeEvents("ad");
    player.tapLabel("BTN_SHOWSOLUTION");
    EXPECT_THAT(
        player.takeEvents("ad"),
        testing::Contains(testing::Eq(Json{{"kind", "ad"}, {"call", "show"}, {"type", "rewardedVideo"}})));
    player.takeEvents("sound");
    // The order is the case: the puzzle is solved while the video is still open, and the reward
    // arrives afterwards. The second of waiting gives a late solution view time to appear.
    player.solve();
    player.app().adRewarded();
    player.wait(1s);

    EXPECT_TRUE(solvedPopupIsUp());
    EXPECT_FALSE(player.seesLabel("BTN_HIDESOLUTION"));
    int wins = 0;
    // The comparison adds 1 for the win sound and 0 for another, so a solve that was celebrated
    // twice would give 2.
    for (const Json& sound : player.takeEvents("sound")) wins += sound.at("file") == "audio/game_win.mp3";
    EXPECT_EQ(wins, 1);
}

class SimulatorHardCases : public HardCases {
protected:
    SimulatorHardCases() : HardCases("simulator") {}
    // The two keys change the language on the simulator build, which also leaves the puzzle
    // screen, as the first test below checks.
    void switchLanguage() {
        player.app().key("[");
        player.app().key("2");
        player.settle();
    }
};

TEST_F(SimulatorHardCases, TheLanguageSwitchStoresThePlayTime) {
    prepare();
    enter();
    // This move stores a play time of 0, so the 3 expected after the switch must come from leaving
    // the screen.
    player.tapCell(openCells().front());
    player.wait(3s);
    switchLanguage();
    EXPECT_NE(player.scene(), "scene.game_zvb");
    EXPECT_EQ(player.save().at("playtime"), 3);
    EXPECT_THAT(player.takeEvents("error"), IsEmpty());
    player.wait(10s);  // No timer of the screen outlives it.
    EXPECT_EQ(player.save().at("playtime"), 3);
}

TEST_F(SimulatorHardCases, TheLanguageSwitchAfterASolveDeletesTheSaveFile) {
    prepare();
    enter();
    player.solve();
    player.settle();
    ASSERT_TRUE(solvedPopupIsUp());
    player.putFile(saveName(), saveWith(puzzleGrid(), 7));  // As if the solve had not removed it.
    switchLanguage();
    // If the file stayed, its 7 seconds would bring up the resume popup for a puzzle that is
    // already solved.
    EXPECT_FALSE(player.hasFile(saveName()));

    // The next visit is a fresh one.
    enter();
    EXPECT_FALSE(solvedPopupIsUp());
    EXPECT_EQ(player.savedCells(), puzzleGrid());
}

TEST_F(HardCases, ASaveFileOfTheWrongShapeIsSetAsideWithItsSnapshots) {
    // A text, two codes where a 6 by 6 board needs 36, an object in place of a code, and an object
    // in place of the list.
    const std::vector<Json> steps{"abc", Json::array({"0", "1"}), Json::array({Json::object()}),
                                  Json::object()};
    prepare();
    for (const Json& step : steps) {
        SCOPED_TRACE(step.dump());
        relaunch();
        // Files set aside in the round before would otherwise satisfy the checks below.
        player.documents.damaged.clear();
        Json save = saveWith(puzzleGrid(), 40);
        save["step"] = step;
        save["puzzle_step"] = 1;
        player.putFile(saveName(), save);
        // Both snapshots are well formed, and with puzzle_step 1 they would enable undo. They have
        // to go because the save file they belong to cannot be used.
        player.putFile(saveName(0), {{"step", puzzleGrid()}});
        player.putFile(saveName(1), {{"step", puzzleGrid()}});
        enter();
        EXPECT_FALSE(player.seesLabel("POPUP_RESUME_HD"));
        EXPECT_EQ(player.savedCells(), puzzleGrid());
        EXPECT_THAT(snapshots(), IsEmpty());
        EXPECT_TRUE(player.documents.damaged.contains(saveName()));
        EXPECT_TRUE(player.documents.damaged.contains(saveName(1)));
        EXPECT_FALSE(player.isEnabled("btn_prev_step"));
    }
}

TEST_F(HardCases, NumbersOutsideTheirRangeReadAsZero) {
    // Below zero, a fraction, a text, a number far beyond the 2147483647 of a 32-bit int, and
    // null.
    const std::vector<Json> values{-3, 2.5, "7", 1e15, nullptr};
    prepare();
    for (const Json& value : values) {
        SCOPED_TRACE(value.dump());
        relaunch();
        Json save = saveWith(puzzleGrid());
        save["playtime"] = value;
        save["puzzle_step"] = value;
        save["used_hints"] = value;
        player.putFile(saveName(), save);
        player.putFile(saveName(0), {{"step", puzzleGrid()}});
        enter();
        EXPECT_FALSE(player.seesLabel("POPUP_RESUME_HD"));
        EXPECT_FALSE(player.isEnabled("btn_prev_step"));
        // Counting on from zero, one hint gives 1 in both fields; a value taken over as it stands,
        // such as -3, would give -2.
        player.tapTool("btn_hint");
        EXPECT_EQ(player.save().at("used_hints"), 1);
        EXPECT_EQ(player.save().at("puzzle_step"), 1);
    }
}

TEST_F(HardCases, ASnapshotOfTheWrongShapeCountsAsMissing) {
    prepare();
    enter();
    const std::vector<int> open = openCells();
    player.tapCell(open[0]);
    player.tapCell(open[1]);
    const auto played = board();
    // Undo from step 2 reads snapshot 1, which now holds one cell instead of 36. The board keeps
    // its cells, but the step still goes down to 1.
    player.putFile(saveName(1), {{"step", Json::array({"0"})}});
    player.tapTool("btn_prev_step");
    EXPECT_EQ(board(), played);
    EXPECT_EQ(player.save().at("puzzle_step"), 1);
    EXPECT_THAT(player.takeEvents("error"), IsEmpty());
}

TEST_F(HardCases, OnlySnapshotsByTheirExactNameCount) {
    prepare();
    const std::string stem = saveName().substr(0, saveName().size() - 5);
    // Each name misses the pattern in one way: text before it, text after it, a step of one digit,
    // another extension, and an id with an extra zero.
    const std::vector<std::string> strangers{"old_" + saveName(1), saveName(2) + ".bak", stem + "_3.json",
                                             stem + "_004.txt", "game_zvb_0" + paddedId() + "_001.json"};
    for (const std::string& name : strangers) player.putFile(name, {{"step", puzzleGrid()}});
    player.putFile(saveName(), saveWith(puzzleGrid()));
    enter();
    // The stored step is 0, so redo would be enabled if one of the strangers counted as a later
    // step.
    EXPECT_FALSE(player.isEnabled("btn_next_step"));
    player.tapCell(openCells().front());
    player.tapTool("btn_prev_step");
    EXPECT_FALSE(player.isEnabled("btn_prev_step"));
    EXPECT_TRUE(player.isEnabled("btn_next_step"));
    for (const std::string& name : strangers) EXPECT_TRUE(player.hasFile(name)) << name;
}

TEST_F(HardCases, EverySaveOfProgressStoresThePlayTime) {
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"move", [&] { player.tapCell(openCells()[1]); }},
        {"hint", [&] { player.tapTool("btn_hint"); }},
        {"check", [&] { player.tapLabel("BTN_CHECKERRORS"); }},
        {"erase", [&] { player.tapLabel("BTN_ERASEERRORS"); }},
        {"undo", [&] { player.tapTool("btn_prev_step"); }},
    };
    prepare();
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        relaunch();
        // Without its files the puzzle opens as on a first visit, with the clock at 0. snapshots()
        // returns a list of its own, so erasing files does not disturb the loop over it.
        player.documents.files.erase(saveName());
        for (const std::string& snapshot : snapshots()) player.documents.files.erase(snapshot);
        enter();
        // This move stores 0 seconds and gives the undo round a step to take back.
        player.tapCell(openCells()[0]);
        player.wait(6s);
        change();
        // The restart kills the app without saving, so the 6 can only come from the save that the
        // change itself made.
        relaunch();
        EXPECT_EQ(player.save().at("playtime"), 6);
    }
}

TEST_F(HardCases, ACancelledTouchNeverConfirmsAResetOrAStartOver) {
    prepare();
    player.putFile(saveName(), saveWith(oneCellShort(), 30));
    enter();
    // Presses a button and has the system take the touch away before the finger lifts.
    const auto cancelOn = [&](const char* key) {
        const Point at = player.label(key).box.center();
        player.app().touch(TouchPhase::began, at);
        player.app().touch(TouchPhase::cancelled, at);
        player.settle();
    };
    cancelOn("BTN_STARTOVER");
    EXPECT_TRUE(player.seesLabel("POPUP_RESUME_HD"));
    cancelOn("BTN_RESUME");  // Any other answer still acts.
    EXPECT_FALSE(player.seesLabel("POPUP_RESUME_HD"));

    player.tapTool("btn_reset");
    player.settle();
    // The first button would confirm the reset, so the cancelled touch must leave the popup, the
    // cells and the time alone. The second merely dismisses the popup and may act.
    cancelOn("POPUP_BTN1");
    EXPECT_TRUE(player.seesLabel("POPUP_RESET_HD"));
    EXPECT_EQ(player.savedCells(), oneCellShort());
    EXPECT_EQ(player.save().at("playtime"), 30);
    cancelOn("POPUP_BTN2");
    EXPECT_FALSE(player.seesLabel("POPUP_RESET_HD"));
}

TEST_F(HardCases, ACancelledTouchNeverConfirmsTheResetOfAllProgress) {
    prepare();
    enter();
    player.tapCell(openCells().front());
    player.tapTool("btn_menu");
    player.settle();
    player.start();
    player.tapImage("btn_settings.png");
    // The order matters, and the label is looked up anew after each wait because the press before
    // it may have changed the page.
    for (const char* key : {"TXT_SETTINGS_RESETGAME", "TXT_ALL_PUZZLES"}) {
        player.wait(500ms);
        // A row is pressed by its arrow.
        const double row = player.label(key).box.center().y;
        for (const ScreenObject& arrow : player.images("btn_open.png")) {
            // An arrow belongs to the label when their centres are less than 10 units apart in
            // height.
            if (std::abs(arrow.box.center().y - row) < 10) player.app().tap(arrow.box.center());
        }
    }
    player.wait(500ms);
    const Point confirm = player.label("POPUP_BTN1").box.center();
    player.app().touch(TouchPhase::began, confirm);
    player.app().touch(TouchPhase::cancelled, confirm);
    player.settle();
    EXPECT_TRUE(player.hasFile(saveName()));
    // An ordinary tap on the same button does delete the file, which shows that the popup was
    // still open and that the reset reaches this puzzle.
    player.tapLabel("POPUP_BTN1");
    player.settle();
    EXPECT_FALSE(player.hasFile(saveName()));
}

TEST_F(HardCases, APopupThatSlidesOutTakesNoSecondTap) {
    prepare();
    enter();
    player.tapCell(openCells().front());
    player.tapTool("btn_reset");
    player.settle();
    player.tapLabel("POPUP_BTN2");
    // After 50 ms the popup is answered but still sliding out, so a tap that it took now would
    // reset the board after all.
    player.wait(50ms);
    player.tapLabel("POPUP_BTN1");
    player.settle();
    EXPECT_EQ(player.save().at("puzzle_step"), 1);
    EXPECT_NE(player.savedCells(), puzzleGrid());
}

}  // namespace
}  // namespace zuvelo::test
