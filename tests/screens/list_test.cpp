// The puzzle list, played through the whole app: the road to a puzzle and back, what each entry shows, the
// choices it remembers, where it scrolls to, and stored data that it must survive.

#include <algorithm>

#include <gmock/gmock.h>

#include "list_player.hpp"

namespace zuvelo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The buttons of a selector row from left to right, selected or not.
std::vector<engine::Box> selectorBoxes(Player& player, const std::string& stem) {
    std::vector<engine::Box> boxes;
    for (const std::string& name : {stem + ".png", stem + "_active.png"}) {
        for (const ScreenObject& button : player.images(name)) boxes.push_back(button.box);
    }
    // The selected button has an image of its own and is found last: with the second of five
    // selected, the order is 1, 3, 4, 5, 2 until it is sorted by left edge.
    std::sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) { return a.left < b.left; });
    return boxes;
}

// Counts from 0 at the left. The selected box is also among those of selectorBoxes, which looks
// for both images, so the search finds it.
int selectedIndex(Player& player, const std::string& stem) {
    const engine::Box selected = player.image(stem + "_active.png").box;
    const auto boxes = selectorBoxes(player, stem);
    return static_cast<int>(std::find(boxes.begin(), boxes.end(), selected) - boxes.begin());
}

// 480 wide: four entries to a row, each row 120 units at a scale of 120 / 124, below a band at 184.
constexpr double kScale = 480.0 / 4 / 124;
// About 116.1 units.
constexpr double kRow = 120 * kScale;
// The top of the first entry while the list is not scrolled: 247 - 50.3, about 196.7. It holds for
// a type with a size row and a screen without a top inset.
constexpr double kUnscrolledTop = 184 + 63 - 52 * kScale;

// How far the list of a 480 wide screen is scrolled down, from the first entry that lies wholly in view.
// It finds out which entry that is by opening it.
double scrolledBy(Player& player, const std::vector<int>& ids) {
    const auto entries = entryBoxes(player);
    // Entries come in list order, so the first one whose top is not above the band's lower edge is
    // in the topmost whole row. The half unit allows for rounding.
    const auto first = std::find_if(entries.begin(), entries.end(),
                                    [&](const engine::Box& box) { return box.top > 184 - 0.5; });
    if (first == entries.end()) throw std::runtime_error("No entry lies wholly in view");
    // After this the puzzle is on the screen and the list is gone, so a test must do its other
    // checks of the list before.
    player.app().tap(first->center());
    player.settle();
    const int id = player.services().myData.puzzle.value().puzzle_id;
    // Whole division by the four entries of a row: index 9 lies in row 2, counted from 0.
    const auto row = (std::find(ids.begin(), ids.end(), id) - ids.begin()) / 4;
    // Where the entry would stand without scrolling, less where it stands. An entry of row 2 seen
    // at 196.7 gives 196.7 + 232.3 - 196.7, a scroll of two rows.
    return kUnscrolledTop + static_cast<double>(row) * kRow - first->top;
}

// Where the list's scroll bar begins, which goes down as the list scrolls down.
double scrollBarTop(Player& player) {
    // Good only for comparing one moment with another, as the bar does not move by the same
    // distance as the list. Throws if no bar is drawn.
    return player.images("widget_scrollbar_2.png").at(0).box.top;
}

TEST(RoadTest, OnePuzzleByTapsAlone) {
    Player player;
    player.start();
    ASSERT_EQ(player.scene(), "scene.start");

    player.tapImage("index_zvb.png");
    // Long enough to be in the menu scene, but too short for the list to be complete, so the
    // overlay can still be seen.
    player.wait(100ms);
    EXPECT_TRUE(player.seesLabel("TXT_LOADING")) << "the list is built behind the loading overlay";
    player.settle();
    ASSERT_EQ(player.scene(), "scene.menu");
    EXPECT_FALSE(player.seesLabel("TXT_LOADING"));
    // Difficulty 1 and size 6 are what the list of zvb opens with when nothing has been chosen
    // yet.
    const std::vector<int> ids = listedIds(player, "zvb", 1, 6);
    const engine::Box first = entryBoxes(player).at(0);
    EXPECT_THAT(textsOn(player, first), Contains(player.services().str("BTN_PLAY3")));

    player.app().tap(first.center());
    player.settle();
    ASSERT_EQ(player.scene(), "scene.game_zvb");
    EXPECT_EQ(player.services().myData.puzzle.value().puzzle_id, ids.at(0));
    // Stored on opening and not on solving. The list uses it to decide where to scroll when it
    // opens again.
    EXPECT_EQ(player.file("settings.json").at("isLastPuzzle_zvb"), ids.at(0));
    player.tapImage("btn_close.png");  // The help that a type shows on its first visit.
    player.settle();
    solveOpenPuzzle(player);
    // The popup does not come with the last tap, so the test gives it time.
    player.wait(5s);
    ASSERT_TRUE(player.seesLabel("POPUP_SOLVED_HD"));

    player.tapLabel("BTN_CONTINUE");
    player.settle();
    ASSERT_EQ(player.scene(), "scene.menu");
    // The scene is already the menu here, and this second settle lets its entries be built before
    // they are read.
    player.settle();
    const auto texts = textsOn(player, entryBoxes(player).at(0));
    // Solving has removed the save and stored a best time, so the label changes from BTN_PLAY3 to
    // BTN_PLAY1 and the time appears.
    EXPECT_THAT(texts, Contains(player.services().str("BTN_PLAY1")));
    EXPECT_THAT(texts, Contains(player.services().str("TXT_BESTTIME", {"\n"})));

    player.tapImage("btn_back_zvb.png");
    player.settle();
    ASSERT_EQ(player.scene(), "scene.start");
    // Empties the alerts so far, so that the single one counted below can only come from the back
    // key.
    player.takeEvents("alert");
    player.app().key("back");
    EXPECT_EQ(player.takeEvents("alert").size(), 1u) << "the way back clears the quit guard";
}

TEST(ListTest, BackEscapeAndMenuLeaveOnceTheListIsBuilt) {
    for (const char* key : {"back", "escape", "menu"}) {
        Player player;
        player.start();
        player.tapImage("index_zvb.png");
        // Pressed right after the tap, with no settle between, so it meets a list that is not
        // built yet and must be dropped.
        player.app().key(key);
        player.wait(50ms);
        EXPECT_EQ(player.scene(), "scene.menu") << key << ": not before the first build";
        player.settle();
        // The same key again, now that the list is there. That it works shows that the earlier
        // press was too early and not of the wrong kind.
        player.app().key(key);
        player.settle();
        EXPECT_EQ(player.scene(), "scene.start") << key;
        player.takeEvents("alert");
        player.app().key("back");
        EXPECT_EQ(player.takeEvents("alert").size(), 1u) << key << ": the quit guard is clear again";
    }
}

TEST(ListTest, ATurnRebuildsTheListBehindAnOpenHelpPopup) {
    Player player;
    player.start();
    player.openList("zvb");
    player.tapImage("btn_explanation_zvb.png");
    player.settle();
    EXPECT_EQ(player.file("settings.json").at("isReadexplanation_zvb"), true);
    player.app().turn(engine::Orientation::landscapeLeft);
    // Checked without a settle, because the turn rebuilds the list at once and does not go through
    // the overlay as a change of selector does.
    EXPECT_FALSE(player.seesLabel("TXT_LOADING"));
    // Index 7 would be in the second row with the four entries to a row of portrait.
    EXPECT_EQ(entryBoxes(player).at(7).top, entryBoxes(player).at(0).top) << "eight entries to a row";
    const ScreenObject close = player.image("btn_close.png");
    const auto objects = player.app().look();
    // look() gives the objects from back to front, so the last one is what the player sees on top.
    // Here that must be the popup's close button, not a tile of the rebuilt list.
    EXPECT_EQ(objects.back().content, close.content) << "the popup stays in front";
    player.app().tap(close.box.center());
    player.settle();
    EXPECT_FALSE(player.seesLabel("HD_EXPLANATION"));
}

TEST(ListTest, TheHelpControlTurnsOnlyAStoredFalseTrue) {
    // The last value is null. Apart from false, each of these must come through the tap unchanged,
    // even 0 and null, which some code would treat like false.
    for (const Json& stored : {Json(false), Json(true), Json("no"), Json(0), Json()}) {
        SCOPED_TRACE(stored.dump());
        Player player;
        player.start();
        player.putSettings({{"isReadexplanation_zvb", stored}});
        player.openList("zvb");
        player.tapImage("btn_explanation_zvb.png");
        player.settle();
        EXPECT_TRUE(player.seesLabel("HD_EXPLANATION"));
        // Json compares types as well as values, so 0 is not equal to false here and is expected
        // to stay 0.
        EXPECT_EQ(player.file("settings.json").at("isReadexplanation_zvb"),
                  stored == Json(false) ? Json(true) : stored);
    }
}

TEST(ListTest, PlayLabelsAndBestTimes) {
    Player player;
    player.start();
    const std::vector<int> ids = listedIds(player, "zvb", 1, 6);
    // Index 0 of the puzzle types is zvb, the type whose ids were read above.
    const auto saveOf = [&](int index) {
        return mod::gameFileName(player.services().puzzleTypes[0], ids[index]);
    };
    // Five entries for five states: 0 has nothing, 1 an unfinished save, 2 a best time, 3 both,
    // and 4 a finished save without a best time.
    player.putFile(saveOf(1), {{"finished", 0}, {"step", Json::array()}});
    player.putFile(saveOf(3), {{"finished", 0}, {"step", Json::array()}});
    player.putFile(saveOf(4), {{"finished", 1}, {"step", Json::array()}});
    player.putFile("stats_zvb.json",
                   {{"times", {{mod::paddedId(ids[2]), "00:01:15"}, {mod::paddedId(ids[3]), "01:02:03"}}}});
    player.openList("zvb");

    const auto label = [&](const char* key) { return player.services().str(key); };
    const std::string heading = player.services().str("TXT_BESTTIME", {"\n"});
    const auto entries = entryBoxes(player);
    // ElementsAre also fixes the number and order of the texts, so an entry without a best time
    // must not show the heading either.
    EXPECT_THAT(textsOn(player, entries[0]), ElementsAre(label("BTN_PLAY3")));
    EXPECT_THAT(textsOn(player, entries[1]), ElementsAre(label("BTN_PLAY2")));
    EXPECT_THAT(textsOn(player, entries[2]), ElementsAre(label("BTN_PLAY1"), heading, "00:01:15"));
    // The unfinished save decides the label even though the puzzle has a best time, which is still
    // shown.
    EXPECT_THAT(textsOn(player, entries[3]), ElementsAre(label("BTN_PLAY2"), heading, "01:02:03"));
    // A finished save does not count as one to continue, and without a best time the entry looks
    // untouched.
    EXPECT_THAT(textsOn(player, entries[4]), ElementsAre(label("BTN_PLAY3")));
}

TEST(ListTest, ZvhEntriesShowTheirSizeAndNoSizeRow) {
    Player player;
    player.start();
    player.openList("zvh");
    EXPECT_FALSE(player.seesImage("btn_size.png") || player.seesImage("btn_size_active.png"));
    EXPECT_EQ(selectorBoxes(player, "btn_stars").size(), 5u);
    // Size 0, because zvh offers no choice of size and its list mixes all of them. That is why its
    // tiles have to name the side.
    const int id = listedIds(player, "zvh", 1, 0).at(0);
    const int side = player.services().database(player.services().puzzleTypes[1]).entry(id)->pzl_boxes;
    EXPECT_THAT(textsOn(player, entryBoxes(player).at(0)), Contains(fmt::format("{0}x{0}", side)));
}

// In landscape the rows share one line: sizes in the left half, difficulties in the right.
TEST(ListTest, TheRowsShareALineInLandscape) {
    // The middle of the whole row, from the left edge of its first button to the right edge of its
    // last, whichever one is selected.
    const auto rowCentre = [](Player& player, const std::string& stem) {
        const auto boxes = selectorBoxes(player, stem);
        return (boxes.front().left + boxes.back().right) / 2;
    };
    Player player;
    player.start();
    player.app().turn(engine::Orientation::landscapeLeft);
    player.openList("zvtat");
    // The turned screen is 800 wide, so its halves have their middles at 200 and 600.
    EXPECT_NEAR(rowCentre(player, "btn_size"), 200, 0.5);
    EXPECT_NEAR(rowCentre(player, "btn_stars"), 600, 0.5);
    player.tapImage("btn_back_zvtat.png");
    player.settle();
    player.openList("zvh");
    // Without a size row the difficulties have the whole line and sit in the middle of the 800.
    EXPECT_NEAR(rowCentre(player, "btn_stars"), 400, 0.5);
}

// The list begins below the band, whose height depends on whether the type has a size row.
TEST(ListTest, TheListBeginsBelowTheBand) {
    for (const double insetTop : {0.0, 47.0}) {
        for (const auto& [type, bandBottom] : {std::pair{"zvh", 134.0}, std::pair{"zvtat", 184.0}}) {
            Player player;
            player.device.insets.top = insetTop;
            player.start();
            player.openList(type);
            // The inset moves the band and the list down together. For zvtat with 47 the first
            // entry starts at 184 + 47 + 63 - 50.3, about 243.7.
            const double unscrolledTop = bandBottom + insetTop + 63 - 52 * kScale;
            EXPECT_NEAR(entryBoxes(player).at(0).top, unscrolledTop, 0.5) << type << " " << insetTop;
            const engine::Box stars = selectorBoxes(player, "btn_stars").at(0);
            // The difficulties are placed from the band's lower edge, 34 above it, so without an
            // inset they lie at 100 for zvh and at 150 for zvtat.
            EXPECT_NEAR(stars.center().y, bandBottom + insetTop - 34, 0.5) << type << " " << insetTop;
        }
    }
}

TEST(ListTest, RemembersTheChoicesOfEachType) {
    Player player;
    player.start();
    player.openList("zvkak");
    EXPECT_EQ(selectedIndex(player, "btn_stars"), 0);
    EXPECT_EQ(selectedIndex(player, "btn_size"), 0);

    player.app().tap(selectorBoxes(player, "btn_stars").at(1).center());
    // Looked for before any settle, since the overlay goes away once the rebuild is done.
    EXPECT_TRUE(player.seesLabel("TXT_LOADING"));
    player.app().tap(selectorBoxes(player, "btn_size").at(0).center());  // The overlay takes it.
    player.settle();
    EXPECT_FALSE(player.seesLabel("TXT_LOADING"));
    player.app().tap(selectorBoxes(player, "btn_size").at(2).center());
    player.settle();
    // The stored difficulty is the button's index plus one, while the size is stored as the side
    // of the grid: the third button stands for 6.
    EXPECT_EQ(player.file("settings.json").at("isLastDifficulty_zvkak"), 2);
    EXPECT_EQ(player.file("settings.json").at("isLastGridSize_zvkak"), 6);
    player.app().tap(entryBoxes(player).at(0).center());
    player.settle();
    // The selectors could be right above a wrong list, so the record of an opened puzzle is
    // checked as well.
    const mod::PuzzleEntry opened = player.services().myData.puzzle.value();
    EXPECT_EQ(opened.pzl_difficulty, 2);
    EXPECT_EQ(opened.pzl_boxes, 6);

    // Only what was written to the settings outlasts this, so the selections below must have been
    // read from there.
    player.start();  // A new run.
    player.openList("zvkak");
    EXPECT_EQ(selectedIndex(player, "btn_stars"), 1);
    EXPECT_EQ(selectedIndex(player, "btn_size"), 2);
    player.tapImage("btn_back_zvkak.png");
    player.settle();
    player.openList("zvb");
    EXPECT_EQ(selectedIndex(player, "btn_stars"), 0) << "each type has choices of its own";
}

TEST(ListTest, TheSelectedButtonIgnoresATapOnItsMiddle) {
    Player player;
    player.start();
    player.openList("zvb");
    const std::string before = player.documents.files.at("settings.json");
    player.app().tap(player.image("btn_stars_active.png").box.center());
    // No settle before this, as it would also hide an overlay that had wrongly come up.
    EXPECT_FALSE(player.seesLabel("TXT_LOADING"));
    EXPECT_EQ(player.documents.files.at("settings.json"), before);
}

// A touch on an entry opens it only while it still counts as a press.
TEST(ListTest, ATouchOnAnEntry) {
    using engine::TouchPhase;
    // The moves follow a touch that began on the entry's centre, and the steps of a case need not
    // end with a release.
    struct Case {
        const char* name;
        std::vector<std::pair<TouchPhase, Point>> moves;  // From the entry's centre.
        bool opens;
    };
    // A column is 120 wide, so 90 to the side is off the tile, yet coming back before the release
    // still opens it. Moving 80 down hands the touch to the scrolling list for good, so coming
    // back does not help. A cancelled touch on the tile opens it like a release.
    for (const Case& c :
         {Case{"away sideways and back",
               {{TouchPhase::moved, {90, 0}}, {TouchPhase::moved, {0, 0}}, {TouchPhase::ended, {0, 0}}},
               true},
          Case{"away sideways", {{TouchPhase::moved, {90, 0}}, {TouchPhase::ended, {90, 0}}}, false},
          Case{"down and out", {{TouchPhase::moved, {0, 80}}, {TouchPhase::ended, {0, 0}}}, false},
          Case{"cancelled", {{TouchPhase::cancelled, {0, 0}}}, true}}) {
        Player player;
        player.start();
        player.openList("zvb");
        const Point centre = entryBoxes(player).at(0).center();
        player.app().touch(TouchPhase::began, centre);
        // Offsets count from the centre and not from the previous point, so {0, 0} means back at
        // the start.
        for (const auto& [phase, by] : c.moves) player.app().touch(phase, {centre.x + by.x, centre.y + by.y});
        player.settle();
        EXPECT_EQ(player.scene() == "scene.game_zvb", c.opens) << c.name;
    }
}

TEST(ListTest, LeavingDropsAPendingRebuild) {
    Player player;
    player.start();
    player.openList("zvb");
    // Not followed by a settle: the rebuild must still be pending when the key comes.
    player.app().tap(selectorBoxes(player, "btn_stars").at(2).center());
    player.app().key("back");  // Keys are not held back while the list is rebuilt.
    // Time enough for the dropped rebuild to run if it were still alive, which would show as an
    // error or another scene.
    player.wait(1s);
    EXPECT_EQ(player.scene(), "scene.start");
    EXPECT_THAT(player.takeEvents("error"), testing::IsEmpty());
    // The choice is stored at the tap and not by the rebuild, so it stays although the list was
    // left.
    EXPECT_EQ(player.file("settings.json").at("isLastDifficulty_zvb"), 3);
}

// A whole number of rows is expected in `rowsDown`, because the list scrolls to the start of a
// row.
struct ScrollCase {
    const char* name;
    int solvedEntries;    // The first ones of the list.
    int lastOpenedIndex;  // -1 for none.
    double rowsDown;      // Where the first entry then stands, in rows above the list's top.
};

class AutoScrollTest : public testing::TestWithParam<ScrollCase> {};

// A last opened puzzle below the first row decides: index 9 / 4 gives row 2, even with 12 entries
// solved. Otherwise the full solved rows count, so 7 / 4 gives 1, and 8 solved give 2 although
// index 1 was opened last.
TEST_P(AutoScrollTest, OpensWhereThePlayerLeftOff) {
    const ScrollCase& c = GetParam();
    Player player;
    player.start();
    const std::vector<int> ids = listedIds(player, "zvb", 1, 6);
    // The ids come in the list's own order, so these are its first entries and fill its rows from
    // the top.
    putBestTimes(player, "zvb", {ids.begin(), ids.begin() + c.solvedEntries});
    // With -1 the key is left out altogether, as for a player who has not opened a puzzle of this
    // type.
    if (c.lastOpenedIndex >= 0) player.putSettings({{"isLastPuzzle_zvb", ids.at(c.lastOpenedIndex)}});
    player.openList("zvb");
    // The list moves to its place after it is built, so it must come to rest before it is
    // measured.
    player.wait(1s);

    // Two units of tolerance are far less than a row of about 116, so a result that is one row off
    // still fails.
    EXPECT_NEAR(scrolledBy(player, ids), c.rowsDown * kRow, 2) << c.name;
}

// A list of 100 entries has 25 rows, of which about 5.3 fit in view.
INSTANTIATE_TEST_SUITE_P(, AutoScrollTest,
                         testing::Values(ScrollCase{"nothing solved", 0, -1, 0},
                                         ScrollCase{"last opened in the first row", 0, 3, 0},
                                         ScrollCase{"the first row solved", 4, -1, 1},
                                         ScrollCase{"a row not quite solved", 7, -1, 1},
                                         ScrollCase{"last opened in the third row", 0, 9, 2},
                                         ScrollCase{"last opened wins over solved rows", 12, 9, 2},
                                         ScrollCase{"a first-row last opened leaves the solved rows", 8, 1,
                                                    2}),
                         caseName<ScrollCase>);

TEST(ListTest, AScrollNearTheEndShowsTheLastRowAndGoesNoFurther) {
    Player player;
    player.start();
    const std::vector<int> ids = listedIds(player, "zvb", 1, 6);
    // The last of 100 entries is in row 24, which cannot get to the top of the view: too few rows
    // follow it to fill the screen.
    player.putSettings({{"isLastPuzzle_zvb", ids.back()}});
    player.openList("zvb");
    player.wait(1s);
    const engine::Box last = entryBoxes(player).back();
    // Just the play label, as nothing is solved here.
    EXPECT_EQ(textsOn(player, last).size(), 1u);
    // The view ends at 800. The last row must be wholly above that, but by less than 120, or the
    // list would have scrolled past its end.
    EXPECT_LT(last.bottom, 800);
    EXPECT_GT(last.bottom, 800 - 120);
}

// A short list whose every row is solved is aimed above its top, and stays where it is.
TEST(ListTest, AnAutoScrollTargetIsHeldToTheScrollRange) {
    Player player;
    player.start();
    std::vector<int> ids = listedIds(player, "zvb", 1, 6);
    // Nine entries make rows of 4, 4 and 1, about 348 units high, which fit under the band without
    // scrolling.
    ids.resize(9);
    // The list is built from the stored play order, so a shorter order makes a shorter list.
    player.putSettings({{"puzzle_order_zvb_1", ids}});
    putBestTimes(player, "zvb", ids);
    player.openList("zvb");
    player.wait(1s);
    const auto entries = entryBoxes(player);
    ASSERT_EQ(entries.size(), 9u);
    EXPECT_NEAR(entries[0].top, kUnscrolledTop, 1);
}

TEST(ListTest, ScrollsByDragFlingAndWheel) {
    Player player;
    player.start();
    player.openList("zvb");

    const double top = scrollBarTop(player);
    // The finger goes 40 up, which moves the list down and with it the top of the scroll bar.
    player.drag({240, 600}, {240, 560});  // Through a tile: past 10 units the list takes the touch over.
    player.wait(1s);
    EXPECT_EQ(player.scene(), "scene.menu") << "a drag opens nothing";
    const double dragged = scrollBarTop(player);
    EXPECT_GT(dragged, top);

    player.app().touch(engine::TouchPhase::began, {240, 600});
    // Sent step by step, with 16 ms before each move, so that the list can work out a speed: 120
    // units in 48 ms. The release is at 480, where the last move ended, and adds no distance.
    for (int step = 1; step <= 3; ++step) {
        player.wait(16ms);
        player.app().touch(engine::TouchPhase::moved, {240, 600 - 40.0 * step});
    }
    player.app().touch(engine::TouchPhase::ended, {240, 480});
    // Read right at the release, to tell the movement under the finger from the movement that goes
    // on after it.
    const double released = scrollBarTop(player);
    EXPECT_GT(released, dragged);
    player.wait(1s);
    EXPECT_GT(scrollBarTop(player), released + 10) << "a fling goes on after the release";

    // A new run puts the list back at its top, so `top` is a fair start for the wheel as well.
    player.start();
    player.openList("zvb");
    player.app().runtime().wheel({240, 500}, 100);
    player.wait(1s);
    EXPECT_GT(scrollBarTop(player), top + 10);
}

// Stored data that does not match what the list expects gives a list that can still be used.
struct DamageCase {
    const char* name;
    // Gets the ids in list order, as they were before the damage, so that a case can aim at the
    // first entries.
    std::function<void(Player&, const std::vector<int>& ids)> damage;
    // Only compared with 0, because not all of the 100 entries are in view at once.
    std::size_t entries;  // With difficulty 1.
};

class DamagedDataTest : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedDataTest, TheListStillBuilds) {
    const DamageCase& c = GetParam();
    Player player;
    player.start();
    // Has to come before the damage, as listedIds throws on a play order with unknown ids or no
    // list at all.
    const std::vector<int> ids = listedIds(player, "zvb", 1, 6);
    c.damage(player, ids);
    player.openList("zvb");
    EXPECT_FALSE(player.seesLabel("TXT_LOADING")) << c.name;
    EXPECT_EQ(!entryBoxes(player).empty(), c.entries > 0) << c.name;
    player.takeEvents("error");
    EXPECT_THAT(player.takeEvents("error"), testing::IsEmpty());

    // The selectors still work: difficulty 2 has its own play order.
    player.app().tap(selectorBoxes(player, "btn_stars").at(1).center());
    player.settle();
    // The cases leave the play order of difficulty 2 alone, so it must have entries even where
    // difficulty 1 shows none.
    EXPECT_FALSE(entryBoxes(player).empty()) << c.name;
    player.tapImage("btn_back_zvb.png");
    player.settle();
    EXPECT_EQ(player.scene(), "scene.start") << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    , DamagedDataTest,
    testing::Values(DamageCase{"an id without a record",
                               [](Player& p, const std::vector<int>&) {
                                   Json order = p.file("settings.json").at("puzzle_order_zvb_1");
                                   // Three elements go in front of the good ids: an unknown id, a
                                   // negative one and a text. They are to be skipped, which leaves
                                   // the 100 entries.
                                   order.insert(order.begin(), {99999, -3, "x"});
                                   p.putSettings({{"puzzle_order_zvb_1", order}});
                               },
                               100},
                    DamageCase{"no play order",
                               [](Player& p, const std::vector<int>&) {
                                   // Null in place of the array gives an empty list, not an error
                                   // that stops the screen from being built.
                                   p.putSettings({{"puzzle_order_zvb_1", nullptr}});
                               },
                               0},
                    DamageCase{"a difficulty not offered",
                               [](Player& p, const std::vector<int>&) {
                                   // No button stands for 9 and no entry has it, so the list stays
                                   // empty until the tap on a selector stores a valid choice.
                                   p.putSettings({{"isLastDifficulty_zvb", 9}});
                               },
                               0},
                    DamageCase{"a best time that is no text",
                               [](Player& p, const std::vector<int>& ids) {
                                   p.putFile("stats_zvb.json", {{"times", {{mod::paddedId(ids[0]), 75}}}});
                               },
                               100},
                    DamageCase{"a damaged save file",
                               [](Player& p, const std::vector<int>& ids) {
                                   // Put straight into the documents, since putFile takes a Json
                                   // value and could not write a text that breaks off. The second
                                   // save is valid JSON, but an array where an object is expected.
                                   p.documents.files[mod::gameFileName(p.services().puzzleTypes[0], ids[0])] =
                                       "{\"finis";
                                   p.putFile(mod::gameFileName(p.services().puzzleTypes[0], ids[1]),
                                             Json::array());
                               },
                               100}),
    caseName<DamageCase>);

TEST(ListTest, ABestTimeThatIsNoTextIsNotShown) {
    Player player;
    player.start();
    const std::vector<int> ids = listedIds(player, "zvb", 1, 6);
    player.putFile("stats_zvb.json", {{"times", {{mod::paddedId(ids[0]), 75}}}});
    player.openList("zvb");
    // Neither the heading nor a solved label appears, so the entry counts as unsolved here. The
    // rating prompt differs: it counts the key whatever its value.
    EXPECT_THAT(textsOn(player, entryBoxes(player).at(0)), ElementsAre(player.services().str("BTN_PLAY3")));
}

}  // namespace
}  // namespace zuvelo::test
