// A shipped zvb puzzle played from the first tap to its best time, stopped and picked up again.

#include <gmock/gmock.h>

#include "play/zvb_game.hpp"

namespace zuvelo::test {
namespace {

using testing::IsEmpty;

class Play : public ZvbGame {};

TEST_F(Play, ASolvedPuzzleStoresItsTimeAndLeavesNoFiles) {
    for (const int side : {6, 14}) {
        SCOPED_TRACE(side);
        prepare(side);
        enter();
        EXPECT_EQ(player.save().at("step"), puzzleGrid());  // Its first visit writes the start.
        player.wait(3s);
        // Drops the sounds made so far, so that the last one below belongs to the solve.
        player.takeEvents("sound");
        player.solve();
        player.settle();
        EXPECT_TRUE(solvedPopupIsUp());
        EXPECT_TRUE(player.seesText("00:00:03"));
        EXPECT_EQ(player.takeEvents("sound").back().at("file"), "audio/game_win.mp3");
        const Json times = player.file("stats_zvb.json").at("times");
        EXPECT_EQ(times.at(fmt::format("{:04}", id)), "00:00:03");
        // The files are gone as soon as the puzzle is solved, before the popup is answered. The
        // check after BTN_CONTINUE makes sure that leaving does not write the save file again.
        EXPECT_FALSE(player.hasFile(saveName()));
        EXPECT_THAT(snapshots(), IsEmpty());

        // The clock stands still under the popup, and continuing leads back to the list.
        player.wait(5s);
        EXPECT_TRUE(player.seesText("00:00:03"));
        player.tapLabel("BTN_CONTINUE");
        player.settle();
        EXPECT_EQ(player.scene(), "scene.menu");
        EXPECT_FALSE(player.hasFile(saveName()));
    }
}

TEST_F(Play, AKilledAppResumesWithItsUndoHistory) {
    prepare();
    enter();
    const std::vector<int> open = openCells();
    // The wait comes before the taps, so the save of each move holds the 4 seconds and the kill
    // below loses no time.
    player.wait(4s);
    // The second cell is tapped twice, which makes two steps on one cell: the first tap shows "0"
    // and the next moves on from it.
    for (const int cell : {open[0], open[1], open[1]}) player.tapCell(cell);
    const auto played = board();
    relaunch();

    enter();
    EXPECT_TRUE(player.seesLabel("POPUP_RESUME_HD"));
    player.tapLabel("BTN_RESUME");
    player.settle();
    EXPECT_EQ(board(), played);
    EXPECT_EQ(playtime(), 4);
    EXPECT_TRUE(player.isEnabled("btn_prev_step"));
    EXPECT_FALSE(player.isEnabled("btn_next_step"));

    // Three undos walk back through the kill: the first returns the second cell to "0", the other
    // two empty both cells. Undo is then off, as step 0 is reached.
    player.tapTool("btn_prev_step");
    EXPECT_EQ(shown(open[1]), "0");
    player.tapTool("btn_prev_step");
    player.tapTool("btn_prev_step");
    EXPECT_EQ(shown(open[0]), "");
    EXPECT_FALSE(player.isEnabled("btn_prev_step"));
    relaunch();

    // At step 0 with three snapshots beyond it, only redo is offered.
    enter();
    player.tapLabel("BTN_RESUME");
    player.settle();
    EXPECT_FALSE(player.isEnabled("btn_prev_step"));
    EXPECT_TRUE(player.isEnabled("btn_next_step"));
    for (int step = 0; step < 3; ++step) player.tapTool("btn_next_step");
    EXPECT_EQ(board(), played);
    EXPECT_FALSE(player.isEnabled("btn_next_step"));
    EXPECT_EQ(player.save().at("puzzle_step"), 3);
}

// Counts what the app asks of the documents directory, and how many names its listings go through.
class CountingDocuments : public MemoryDocuments {
public:
    engine::FileContent read(const std::string& name) override {
        ++calls;
        return MemoryDocuments::read(name);
    }
    bool write(const std::string& name, std::string_view bytes, engine::Durability durability) override {
        ++calls;
        return MemoryDocuments::write(name, bytes, durability);
    }
    void remove(const std::string& name) override {
        ++calls;
        MemoryDocuments::remove(name);
    }
    // Counts names instead of calls, because the work of going through a listing grows with the
    // number of files.
    std::vector<std::string> list() override {
        auto names = MemoryDocuments::list();
        namesListed += std::ssize(names);
        return names;
    }

    // Reads, writes and removals together; listings are left out.
    long calls = 0;
    long namesListed = 0;
};

TEST_F(Play, AMoveCostsTheSameAmongAnyNumberOfFiles) {
    CountingDocuments few;
    CountingDocuments many;
    // Plays the same taps on the given disk among otherFiles other puzzles and returns the calls
    // and the listed names that they cost.
    const auto costOfPlay = [&](CountingDocuments& disk, int otherFiles) {
        // The disk must be in place before prepare() starts the app, which writes the settings
        // read below.
        player.disk = &disk;
        prepare();
        for (int file = 0; file < otherFiles; ++file) {
            // Each other puzzle gets a save file and a snapshot, so 2000 puzzles add 4000 files,
            // with ids from 5000 to 6999.
            disk.files[fmt::format("game_zvb_{:04}.json", 5000 + file)] = "{}";
            disk.files[fmt::format("game_zvb_{:04}_{:03}.json", 5000 + file, 1)] = R"({"step": []})";
        }
        Json settings = Json::parse(disk.files.at("settings.json"));
        // Marks the help as read on this disk, so that the help page does not cover the board.
        settings["isReadexplanation_zvb"] = true;
        disk.files["settings.json"] = settings.dump();
        enter();
        const std::vector<int> open = openCells();
        // The counts are taken after the puzzle is open, so listing the directory on entering is
        // allowed and not measured.
        const long callsBefore = disk.calls;
        const long namesBefore = disk.namesListed;
        for (const int cell : {open[0], open[1], open[2], open[0]}) player.tapCell(cell);
        player.tapTool("btn_prev_step");
        player.tapTool("btn_next_step");
        player.tapTool("btn_hint");
        player.tapLabel("BTN_ERASEERRORS");
        return std::pair{disk.calls - callsBefore, disk.namesListed - namesBefore};
    };
    const auto [fewCalls, fewNames] = costOfPlay(few, 0);
    const auto [manyCalls, manyNames] = costOfPlay(many, 2000);
    // Without this check, two counts of zero would pass as equal although nothing was measured.
    EXPECT_GT(fewCalls, 0);
    EXPECT_EQ(manyCalls, fewCalls);
    EXPECT_EQ(fewNames, 0);
    EXPECT_EQ(manyNames, 0);
    // The player belongs to the fixture and outlives these local disks, so it must not keep a
    // pointer to them.
    player.disk = nullptr;
    player.launch();  // Lets go of the counting disks before they go.
}

}  // namespace
}  // namespace zuvelo::test
