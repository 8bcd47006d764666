// The simulator's language switch and screenshot key, and the performance meter that a debug switch shows.

#include <filesystem>
#include <regex>

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "list_player.hpp"

namespace zuvelo::test {
namespace {

// The keys follow each other with no time between them, and the app settles only after the last
// one.
void press(Player& player, std::initializer_list<const char*> keys) {
    for (const char* key : keys) player.app().key(key);
    player.settle();
}

// A row of the table: the keys to press, the locale they should lead to, and the value then
// expected in isLanguageOverwrite.
struct SwitchCase {
    std::initializer_list<const char*> keys;
    const char* language;  // "" for no switch.
    bool isOverwrite;
};

TEST(ToolsTest, TheLanguageSwitch) {
    // A digit counts only after the bracket. A digit without a language, such as 8, leaves the
    // switch waiting, so the 3 after it still selects Spanish. Both 2 and 0 lead to English, but
    // only 2 stores it as a choice.
    for (const SwitchCase& c :
         {SwitchCase{{"[", "3"}, "es", true}, SwitchCase{{"3"}, "", false},
          SwitchCase{{"[", "8", "3"}, "es", true}, SwitchCase{{"[", "9", "1"}, "de", true},
          SwitchCase{{"[", "7"}, "pt", true}, SwitchCase{{"[", "2"}, "en", true},
          SwitchCase{{"3", "[", "0"}, "en", false}}) {
        const std::string name = fmt::format("{}", fmt::join(c.keys, " "));
        Player player("simulator");
        // The app starts in Italian, which no case selects, so a switch always shows, and a case
        // without one can be told by the locale staying "it".
        player.putSettings({{"isLanguage", "it"}, {"isLanguageOverwrite", true}});
        player.start();
        player.openList("zvb");
        // Taken after the list has opened, so that what opening it stores is not mistaken for an
        // effect of the keys.
        const std::string before = player.documents.files.at("settings.json");
        press(player, c.keys);
        player.settle();
        EXPECT_EQ(player.scene(), "scene.menu") << name;
        if (!*c.language) {
            EXPECT_EQ(player.documents.files.at("settings.json"), before) << name;
            EXPECT_EQ(player.services().localize.locale(), "it") << name;
            continue;
        }
        EXPECT_EQ(player.services().localize.locale(), c.language) << name;
        EXPECT_EQ(player.file("settings.json").at("isLanguage"), c.language) << name;
        EXPECT_EQ(player.file("settings.json").at("isLanguageOverwrite"), c.isOverwrite) << name;
        EXPECT_TRUE(player.seesLabel("PUZZLENAME_ZVB")) << name << ": the list is built in the new language";
    }
}

TEST(ToolsTest, ASwitchFromAPuzzleLeadsToItsList) {
    Player player("simulator");
    player.start();
    player.openPuzzle("zvkak", 1);
    player.settle();
    // The running puzzle cannot stay on screen in the old language. The app goes to the list, and
    // the chosen type must survive the way there.
    press(player, {"[", "4"});
    EXPECT_EQ(player.scene(), "scene.menu");
    EXPECT_EQ(player.services().myData.puzzle_type->code, "zvkak");
    EXPECT_TRUE(player.seesText(player.services().str("PUZZLENAME_ZVKAK")));
    EXPECT_EQ(player.services().localize.locale(), "fr");
}

TEST(ToolsTest, ASwitchedLanguageHoldsOnlyWhenChosen) {
    Player player("simulator");
    // Set before start(), because launch() passes the device on to the app.
    player.device.device.language = "fr";
    player.start();
    press(player, {"[", "5"});
    EXPECT_EQ(player.scene(), "scene.start") << "no type has been chosen yet";
    EXPECT_EQ(player.services().localize.locale(), "it");
    // The second run finds a French device and a stored choice of Italian, and the stored choice
    // wins.
    player.start();
    EXPECT_EQ(player.services().localize.locale(), "it");

    // The 0 key gives English at once but clears the choice, so English lasts only until the next
    // start, which follows the French device.
    press(player, {"[", "0"});
    EXPECT_EQ(player.services().localize.locale(), "en");
    player.start();
    EXPECT_EQ(player.services().localize.locale(), "fr") << "the device decides again";
}

TEST(ToolsTest, TheSwitchKeepsWhatOthersStoredSince) {
    Player player("simulator");
    player.start();
    player.tapImage("btn_settings.png");
    player.settle();
    player.tapImage("btn_unmute.png");
    // The popup stored isMute while the app was running. A switch that wrote back settings read at
    // launch would lose it.
    press(player, {"[", "6"});
    EXPECT_EQ(player.file("settings.json").at("isMute"), true);
}

TEST(ToolsTest, OnlyTheSimulatorHasTheKeys) {
    Player player;
    player.start();
    // On the simulator the first two keys would select Spanish, so a locale that stays English
    // shows that they are ignored here.
    press(player, {"[", "3", "]"});
    EXPECT_EQ(player.services().localize.locale(), "en");
}

TEST(ToolsTest, TheScreenshotKey) {
    for (const auto orientation : {engine::Orientation::portrait, engine::Orientation::landscapeRight}) {
        Player player("simulator");
        player.device.unixTime += getpid();  // So that runs side by side do not share a file.
        player.start();
        player.app().turn(orientation);
        player.settle();
        player.app().key("]");
        std::string model = player.device.device.model;
        // The file name holds the model in lower case. The lambda takes an unsigned char because
        // std::tolower is undefined for negative values.
        std::transform(model.begin(), model.end(), model.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        const bool isPortrait = orientation == engine::Orientation::portrait;
        // The name is made of the language, the model, the size in content units and the time. A
        // turn swaps the size from 480x800 to 800x480.
        const auto file = std::filesystem::temp_directory_path() /
                          fmt::format("en_{}_{}_{}.png", model, isPortrait ? "480x800" : "800x480",
                                      player.app().platform.unixTime());
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
        // Removed so that no picture is left in the temporary directory, where a later run could
        // take it for its own.
        std::filesystem::remove(file);
    }
}

// The figures: the frame rate, the texture memory in MB and the heap in KB.
const std::regex kFigures(R"((\d+) (\d+(\.\d{1,2})?)MB (\d+\.\d\d) KB)");

// The whole text must match the pattern, so a label that merely contains a number is not taken for
// the meter.
std::optional<ScreenObject> meter(Player& player) {
    for (const ScreenObject& object : player.app().look()) {
        if (object.kind == ScreenObject::Kind::text && std::regex_match(object.content, kFigures))
            return object;
    }
    return std::nullopt;
}

TEST(ToolsTest, ThePerformanceMeterShowsRealFigures) {
    Player off;
    off.start();
    EXPECT_FALSE(meter(off));

    Player player;
    player.config.isTestModePerformance = true;
    // Wider than the content area in portrait, and higher in landscape.
    player.device.pixels = {1200, 1600};
    player.start();
    const auto shown = meter(player);
    ASSERT_TRUE(shown);
    std::smatch figures;
    // The groups point into shown->content, which must therefore outlive them. Group 3 is the
    // decimal part of the texture memory, so the heap is group 4.
    std::regex_match(shown->content, figures, kFigures);
    EXPECT_NEAR(std::stod(figures[1]), 60, 5);
    EXPECT_GT(std::stod(figures[4]), 100) << "a running app uses more than 100 KB";
    // The middle of the 480 units of width, and 30 units above the lower edge at 800.
    EXPECT_NEAR(shown->box.center().x, 240, 1);
    EXPECT_NEAR(shown->box.center().y, 770, 2);

    player.app().tap(shown->box.center());
    player.wait(1s);
    EXPECT_FALSE(meter(player)) << "a touch hides it";
    // A hidden meter has no box to look up, so the tap goes to where it stood before. The place
    // must keep answering touches.
    player.app().tap(shown->box.center());
    player.wait(100ms);
    EXPECT_TRUE(meter(player)) << "and brings it back";

    player.app().turn(engine::Orientation::landscapeRight);
    // Looked up without any wait, so the meter has to move in the turn itself. Its x of 400 is
    // half of the 800 units of landscape width.
    const auto turned = meter(player);
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->box.center(), (Point{400, 570})) << "it follows the turn";
}

}  // namespace
}  // namespace zuvelo::test
