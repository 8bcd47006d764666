// The start screen: its tiles, the settings popup with its links, the help pages of every type, and the
// reset of progress.

#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "list_player.hpp"

namespace zuvelo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The open controls of the popup in front, top to bottom.
std::vector<engine::Box> openControls(Player& player) {
    // Objects come in drawing order, which need not follow the layout, so the boxes are sorted by
    // their top edge. Callers can then use the number of a row as an index.
    std::vector<engine::Box> boxes;
    for (const ScreenObject& control : player.images("btn_open.png")) boxes.push_back(control.box);
    std::sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) { return a.top < b.top; });
    return boxes;
}

// The values serve as indices into openControls, 0 to 2, so their order must match the rows of the
// settings popup from top to bottom.
enum class Row { privacy, reset, help };

// From the start screen through the settings popup to the popup of one of its rows.
void openSettingsRow(Player& player, Row row) {
    // Must begin on the start screen, where the settings button stands. If the popup shows too few
    // rows, at() throws and the test ends here instead of tapping somewhere else.
    player.tapImage("btn_settings.png");
    player.settle();
    player.app().tap(openControls(player).at(static_cast<int>(row)).center());
    player.wait(500ms);
}

// A set drops order and repeats, so two screens compare equal when they show the same strings,
// wherever these stand.
std::set<std::string> textsInView(Player& player) {
    std::set<std::string> texts;
    for (const ScreenObject& object : player.app().look()) {
        if (object.kind == ScreenObject::Kind::text) texts.insert(object.content);
    }
    return texts;
}

TEST(StartTest, ATileOpensItsTypesList) {
    Player player;
    player.start();
    // Each round ends with the back button, because the next tile can only be tapped on the start
    // screen.
    for (const mod::PuzzleType& type : player.services().puzzleTypes) {
        player.tapImage(type.image("index"));
        player.settle();
        ASSERT_EQ(player.scene(), "scene.menu");
        EXPECT_EQ(player.services().myData.puzzle_type->code, type.code);
        EXPECT_TRUE(player.seesLabel(type.textKey("PUZZLENAME")));
        player.tapImage(type.image("btn_back"));
        player.settle();
    }
}

// On every screen the first row of tiles stands wholly below the top bar, where the index begins.
TEST(StartTest, TheFirstRowIsNotCutOff) {
    // The height is between 1.33 and 2.22 times the width. The pixels are set before start(), as
    // launch() hands the device to the new app.
    for (const engine::Size pixels : {engine::Size{480, 800}, {1080, 2340}, {1440, 3200}, {1536, 2048}}) {
        Player player;
        player.device.pixels = pixels;
        player.start();
        // Landscape comes first, so the portrait position is measured after a turn and not just as
        // the app laid it out at launch.
        for (const auto orientation : {engine::Orientation::landscapeRight, engine::Orientation::portrait}) {
            player.app().turn(orientation);
            player.settle();
            // The lower edge of the top bar differs by orientation. Tops grow downward, so a tile
            // at 85 or more in portrait is clear of the bar.
            const double indexTop = orientation == engine::Orientation::portrait ? 85 : 76;
            EXPECT_GE(player.image("index_zvb.png").box.top, indexTop)
                << pixels.width << "x" << pixels.height;
        }
    }
}

TEST(StartTest, TheAdServiceStartsTwoSecondsAfterTheFirstEntry) {
    Player player("google");
    player.launch();
    player.wait(2s);  // The splash.
    ASSERT_EQ(player.scene(), "scene.start");
    // takeEvents removes what it returns, so each call counts only the init calls since the
    // previous one.
    const auto inits = [&] {
        int count = 0;
        for (const Json& ad : player.takeEvents("ad")) count += ad.at("call") == "init";
        return count;
    };
    // The result is dropped on purpose: this empties the record, and the counts below start from
    // here.
    inits();
    player.openList("zvb");  // Leaving does not stop it.
    // The settling in openList also counts towards the two seconds. The waits of 1500 and 300 ms
    // make only 1.8 s, so a change to how long settle() takes moves this window.
    player.wait(1500ms);
    EXPECT_EQ(inits(), 0);
    player.wait(300ms);
    EXPECT_GE(inits(), 1);
    player.tapImage("btn_back_zvb.png");
    // This is a second entry to the start screen, and five seconds would be ample for another
    // two-second delay to run out.
    player.wait(5s);
    EXPECT_EQ(inits(), 0) << "once a run";
}

TEST(StartTest, ADragOffATileOpensNothing) {
    Player player;
    player.start();
    // Player::drag goes in ten moves, here 12 units each, so the finger leaves the tile gradually
    // and lifts 120 units below where it touched.
    const Point tile = player.image("index_zvb.png").box.center();
    player.drag(tile, {tile.x, tile.y + 120});
    player.settle();
    EXPECT_EQ(player.scene(), "scene.start");
}

TEST(StartTest, SoundIsSwitchedAndStored) {
    Player player;
    player.start();
    player.tapImage("btn_settings.png");
    player.settle();
    // Drops the volume events of the launch, so that the two checked below come from the two taps.
    player.takeEvents("volume");

    // The button's image shows the present state, not what a tap will do: tapping the unmute image
    // mutes the sound and brings up the mute image.
    player.tapImage("btn_unmute.png");
    EXPECT_TRUE(player.seesImage("btn_mute.png"));
    EXPECT_EQ(player.file("settings.json").at("isMute"), true);
    player.tapImage("btn_mute.png");
    EXPECT_TRUE(player.seesImage("btn_unmute.png"));
    EXPECT_EQ(player.file("settings.json").at("isMute"), false);
    const auto volumes = player.takeEvents("volume");
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes[0].at("value"), 0);
    EXPECT_EQ(volumes[1].at("value"), 0.3);
    EXPECT_TRUE(player.seesLabel("HD_SETTINGS")) << "the popup stays open";

    // Mutes once more, since the two taps above left the sound on. start() builds a new app on the
    // same documents, so only the stored setting can carry this over.
    player.tapImage("btn_unmute.png");
    player.start();  // The next run starts muted, and shows it.
    player.tapImage("btn_settings.png");
    player.settle();
    EXPECT_TRUE(player.seesImage("btn_mute.png"));
}

TEST(StartTest, LinksOpenTheirPages) {
    Player player("google");
    player.start();
    player.tapImage("btn_settings.png");
    player.settle();
    player.takeEvents("url");
    const BuildConfig& config = player.config;
    // The order of the icons matters, because the addresses are compared in the order in which
    // they were opened.
    for (const char* icon : {"btn_social_rate.png", "btn_social_facebook.png", "btn_social_instagram.png",
                             "btn_social_twitter.png"}) {
        player.tapImage(icon);
        player.settle();
    }
    EXPECT_TRUE(player.seesLabel("HD_SETTINGS")) << "the icons leave the popup open";
    // The privacy row comes last because it closes the popup, and the icons could not be tapped
    // after that.
    player.app().tap(openControls(player).at(static_cast<int>(Row::privacy)).center());
    player.wait(500ms);
    EXPECT_FALSE(player.seesLabel("HD_SETTINGS"));

    std::vector<std::string> urls;
    for (const Json& event : player.takeEvents("url")) urls.push_back(event.at("url"));
    EXPECT_THAT(urls, ElementsAre(config.google.appstore_url, config.facebook_url, config.instagram_url,
                                  config.twitter_url, config.policy_url));
}

TEST(StartTest, HelpPagesOfEveryType) {
    Player player;
    player.start();
    // A copy of the file's text, so that the comparison at the end notices even a rewrite that
    // changes only the formatting.
    const std::string before = player.documents.files.at("settings.json");
    std::vector<std::set<std::string>> pages;
    for (int row = 0; row < 6; ++row) {
        openSettingsRow(player, Row::help);
        ASSERT_EQ(openControls(player).size(), 6u) << "a row for each type, and none for all";
        // The rows are looked up anew in each round, since the popup is closed and opened again
        // between two pages.
        player.app().tap(openControls(player).at(row).center());
        player.settle();
        EXPECT_TRUE(player.seesLabel("HD_EXPLANATION"));
        pages.push_back(textsInView(player));
        player.tapImage("btn_close.png");
        player.wait(500ms);
        EXPECT_FALSE(player.seesLabel("HD_EXPLANATION")) << "no popup opens again";
    }
    // Compares the 15 pairs of the six pages. Two rows that led to the same page would give equal
    // sets.
    for (int a = 0; a < 6; ++a) {
        for (int b = a + 1; b < 6; ++b) EXPECT_NE(pages[a], pages[b]) << a << " " << b;
    }
    EXPECT_EQ(player.documents.files.at("settings.json"), before) << "reading help here marks nothing read";

    // A page leaves nothing behind under the next.
    Player fresh;
    // The first player reached the sixth page after five others, this one opens it first. Text
    // left over from an earlier page would make the two sets differ.
    fresh.start();
    openSettingsRow(fresh, Row::help);
    fresh.app().tap(openControls(fresh).at(5).center());
    fresh.settle();
    EXPECT_EQ(textsInView(fresh), pages[5]);
}

TEST(StartTest, AChosenPageStartsAtItsTop) {
    Player player;
    player.start();
    // Where the page's first heading stands, if it is in view.
    const auto goalTop = [&]() -> std::optional<double> {
        // Looks for the exact English heading. When several objects carry it, the last one counts,
        // being drawn in front.
        const auto goals = player.texts("The goal");
        if (goals.empty()) return std::nullopt;
        return goals.back().box.top;
    };
    openSettingsRow(player, Row::help);
    player.app().tap(openControls(player).at(0).center());
    player.settle();
    const auto top = goalTop();
    ASSERT_TRUE(top);
    player.drag({240, 500}, {240, 250});
    player.wait(1s);
    // A heading that has scrolled out of view gives nullopt, which also differs from the first
    // position, so both outcomes count as scrolled.
    ASSERT_NE(goalTop(), top) << "the page scrolls";
    player.tapImage("btn_close.png");
    player.wait(500ms);
    openSettingsRow(player, Row::help);
    player.app().tap(openControls(player).at(0).center());
    player.settle();
    // The page was closed while scrolled, so an equal position shows that the scroll offset is not
    // kept for the next opening.
    EXPECT_EQ(goalTop(), top);
}

TEST(StartTest, BackOffersToQuitAndMenuDoesNothing) {
    Player player;
    player.start();
    // Clears earlier alerts, so that the two checks see only what the keys cause.
    player.takeEvents("alert");
    player.app().key("menu");
    EXPECT_THAT(player.takeEvents("alert"), IsEmpty());
    player.app().key("escape");
    EXPECT_EQ(player.takeEvents("alert").size(), 1u);
}

TEST(StartTest, APopupStaysOpenThroughATurn) {
    Player player;
    player.start();
    openSettingsRow(player, Row::help);
    player.app().turn(engine::Orientation::landscapeRight);
    player.settle();
    // The controls are looked up again after the turn, as boxes taken in portrait would no longer
    // be the right places to tap.
    ASSERT_EQ(openControls(player).size(), 6u);
    player.app().tap(openControls(player).at(0).center());
    player.settle();
    EXPECT_TRUE(player.seesLabel("HD_EXPLANATION"));
}

// Progress of two types, and files that look like progress but are not the app's.
void putProgress(Player& player) {
    // The near misses share a prefix or suffix with real names: game_zvb_0007.json.bak has an
    // extra ending, and game_zvb_notes.json has no puzzle number.
    for (const char* name :
         {"game_zvb_0007.json", "game_zvb_0007_003.json", "game_zvkak_0007.json", "game_zvh_0012_010.json",
          "game_zvb_0007.json.bak", "game_zvb_notes.json", "mygame.json", "analytics_1800000000.json"}) {
        player.putFile(name, {{"finished", 0}});
    }
    putBestTimes(player, "zvb", {1, 2});
    putBestTimes(player, "zvkak", {3});
    // The zvb values differ from what a reset stores, 1, 6 and 0, so that each change shows. The
    // last three keys are no progress and must survive.
    player.putSettings({{"isLastDifficulty_zvb", 3},
                        {"isLastGridSize_zvb", 10},
                        {"isLastPuzzle_zvb", 12},
                        {"isLastDifficulty_zvkak", 2},
                        {"isLastGridSize_zvkak", 7},
                        {"isLastPuzzle_zvkak", 5},
                        {"isReadexplanation_zvb", true},
                        {"isMute", true},
                        {"isRateMessageShown", 99}});
}

std::set<std::string> fileNames(const Player& player) {
    std::set<std::string> names;
    for (const auto& [name, content] : player.documents.files) names.insert(name);
    return names;
}

// Chooses a row of the reset overview, and answers the question that follows.
void reset(Player& player, int row, const char* answer = "POPUP_BTN1") {
    // Rows 0 to 5 stand for the single types and row 6 for all of them. POPUP_BTN1 confirms and
    // POPUP_BTN2 declines. The player must be on the start screen.
    openSettingsRow(player, Row::reset);
    player.app().tap(openControls(player).at(row).center());
    player.wait(500ms);
    player.tapLabel(answer);
    player.wait(500ms);
}

TEST(ResetTest, OneTypeLeavesTheOthersAlone) {
    Player player;
    player.start();
    putProgress(player);
    const Json before = player.file("settings.json");
    // The files were put in place behind the running app, so it is started again to begin with
    // them.
    player.start();
    openSettingsRow(player, Row::reset);
    ASSERT_EQ(openControls(player).size(), 7u) << "a row for each type, and one for all";
    player.app().tap(openControls(player).at(0).center());
    player.wait(500ms);
    const std::string name = player.services().str("PUZZLENAME_ZVB");
    // The type's name goes into the question with a space after it, so the expected text must be
    // built in the same way.
    EXPECT_TRUE(player.seesText(player.services().str("POPUP_RESETGAME_TXT", {name + " "})));
    player.tapLabel("POPUP_BTN1");
    player.wait(500ms);
    EXPECT_FALSE(player.seesLabel("POPUP_RESETGAME_HD"));

    // Holds the names still there after the reset, so a deleted file is one that the set does not
    // contain.
    std::set<std::string> gone = fileNames(player);
    EXPECT_FALSE(gone.contains("game_zvb_0007.json"));
    EXPECT_FALSE(gone.contains("game_zvb_0007_003.json"));
    for (const char* kept : {"game_zvkak_0007.json", "game_zvh_0012_010.json", "game_zvb_0007.json.bak",
                             "game_zvb_notes.json", "mygame.json", "analytics_1800000000.json"}) {
        EXPECT_TRUE(gone.contains(kept)) << kept;
    }
    // The statistics file itself stays and only its times are emptied. The one time put in for
    // zvkak must remain.
    EXPECT_EQ(player.file("stats_zvb.json").at("times"), Json::object());
    EXPECT_EQ(player.file("stats_zvkak.json").at("times").size(), 1u);

    Json expected = before;
    // update() replaces just these three keys, so the comparison also catches a change to a key of
    // zvkak or to a general setting.
    expected.update({{"isLastDifficulty_zvb", 1}, {"isLastGridSize_zvb", 6}, {"isLastPuzzle_zvb", 0}});
    EXPECT_EQ(player.file("settings.json"), expected) << "the play orders and all else stay";

    player.openList("zvb");
    for (const engine::Box& entry : entryBoxes(player)) {
        if (entry.bottom > 800) continue;  // Its label lies out of view.
        // The play label must be the only text on an entry, so a best time or another sign of
        // progress left on it would fail here.
        EXPECT_THAT(textsOn(player, entry), ElementsAre(player.services().str("BTN_PLAY3")));
    }
}

TEST(ResetTest, AllDeletesOnlyTheAppsProgress) {
    Player player;
    player.start();
    putProgress(player);
    // Gives zvh progress but no grid size, for the check at the end that a reset does not invent
    // one.
    player.putSettings({{"isLastDifficulty_zvh", 4}, {"isLastPuzzle_zvh", 8}});
    const Json before = player.file("settings.json");
    player.start();
    reset(player, 6);

    EXPECT_THAT(fileNames(player),
                testing::IsSupersetOf({"game_zvb_0007.json.bak", "game_zvb_notes.json", "mygame.json",
                                       "analytics_1800000000.json", "settings.json"}));
    // Tries each remaining name against each type, so a saved game of a type that putProgress does
    // not mention would be found too.
    for (const auto& name : fileNames(player)) {
        for (const mod::PuzzleType& type : player.services().puzzleTypes) {
            EXPECT_FALSE(mod::parseGameFileName(type, name)) << name;
        }
    }
    Json expected = before;
    for (const mod::PuzzleType& type : player.services().puzzleTypes) {
        EXPECT_EQ(player.file("stats_" + type.code + ".json").at("times"), Json::object()) << type.code;
        // The defaults are expected even for types that had no such keys before, because the reset
        // writes them for each type. The grid size is written only where the type has a default
        // one.
        expected[type.key("isLastDifficulty")] = 1;
        expected[type.key("isLastPuzzle")] = 0;
        if (type.defaultSize) expected[type.key("isLastGridSize")] = *type.defaultSize;
    }
    EXPECT_EQ(player.file("settings.json"), expected);
    EXPECT_FALSE(player.file("settings.json").contains("isLastGridSize_zvh"));
}

TEST(ResetTest, NoChangesNothing) {
    Player player;
    player.start();
    putProgress(player);
    player.start();
    // Taken after the second start, so that files written during the launch do not count as a
    // change. The maps are compared by name and content.
    const auto files = player.documents.files;
    reset(player, 6, "POPUP_BTN2");
    EXPECT_EQ(player.documents.files, files);
    EXPECT_FALSE(player.seesLabel("POPUP_RESETGAME_HD"));
}

}  // namespace
}  // namespace zuvelo::test
