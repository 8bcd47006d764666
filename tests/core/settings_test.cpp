// The settings file and the best-time files: how they begin, how they are completed and saved, and what
// becomes of one that cannot be used.

#include "mod/settings.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "core/records.hpp"
#include "mod/best_times.hpp"
#include "platform/desktop/directory_documents.hpp"

namespace zuvelo::test {
namespace {

using Change = MemoryDocuments::Change;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The types with a best-time file. The reserved code zvs is absent: it has keys in the settings
// but neither a file nor a play order.
constexpr const char* kTypes[] = {"zv3ir", "zvb", "zvh", "zvkak", "zvnet", "zvtat"};

TEST(Settings, FirstStartCreatesEveryFileWithItsDefaults) {
    struct Case {
        std::string build;
        std::string versionText;
    };
    // The build decides the form of the version: a dash on the desktop, "125" for Google and
    // "1.2.5" for Apple, as text in each case.
    for (const Case& c : {Case{"desktop", "-"}, Case{"google", "125"}, Case{"apple", "1.2.5"}}) {
        SCOPED_TRACE(c.build);
        Player player(c.build);
        player.launch();

        const Json settings = player.file("settings.json");
        // isInterstitialShown begins at the clock of the simulated device and not at 0.
        const Json expected{{"isMute", false},
                            {"isFirsttime", true},
                            {"isRateMessage", false},
                            {"isRateMessageShown", 0},
                            {"isGDPR", true},
                            {"isConsent", true},
                            {"isAppVersionInstalled", c.versionText},
                            {"isAppUpdateNotificationVersion", c.versionText},
                            {"isAppUpdateNotification", false},
                            {"isDateInstalled", 20270115},
                            {"isInterstitialShown", player.device.unixTime},
                            {"isLanguage", "en"},
                            {"isLastGridSize_zv3ir", 6},
                            {"isLastGridSize_zvb", 6},
                            {"isLastGridSize_zvkak", 4},
                            {"isLastGridSize_zvnet", 6},
                            {"isLastGridSize_zvtat", 8}};
        // Keys are compared one by one so that a failure names the key. Surplus keys show in the
        // size check below: 17 from this table, 3 for each of 7 codes and 17 play orders make 55.
        for (const auto& entry : expected.items())
            EXPECT_EQ(settings.at(entry.key()), entry.value()) << entry.key();
        // Unlike kTypes this includes the reserved zvs, which gets the three common keys like the
        // others.
        for (const char* type : {"zv3ir", "zvb", "zvh", "zvkak", "zvnet", "zvs", "zvtat"}) {
            EXPECT_EQ(settings.at(fmt::format("isLastDifficulty_{}", type)), 1);
            EXPECT_EQ(settings.at(fmt::format("isLastPuzzle_{}", type)), 0);
            EXPECT_EQ(settings.at(fmt::format("isReadexplanation_{}", type)), false);
        }
        // And the 17 play orders. zvh and the reserved code have no grid size.
        EXPECT_EQ(settings.size(), expected.size() + 7 * 3 + 17);
        EXPECT_FALSE(settings.contains("isLastGridSize_zvh"));
        // Defaults, play orders and empty best times are made again if a power cut takes them.
        EXPECT_FALSE(player.documents.flushed.contains("settings.json"));

        for (const char* type : kTypes) {
            const std::string name = fmt::format("stats_{}.json", type);
            EXPECT_EQ(player.file(name), (Json{{"times", Json::object()}})) << name;
            EXPECT_FALSE(player.documents.flushed.contains(name)) << name;
        }
    }
}

TEST(Settings, AnOlderFileGetsTheKeysItLacksAndKeepsEveryOther) {
    Player player;
    // The play order has only three ids and stays that way, because the other orders are missing
    // from this file and have to be made in the same launch. The last key stands for one that the
    // app does not know.
    const Json older{{"isMute", true},
                     {"isConsent", false},
                     {"isInterstitialShown", 1'700'000'000},
                     {"isAppUpdateNotificationVersion", 124},
                     {"puzzle_order_zvb_1", {3, 1, 2}},
                     {"keyOfANewerVersion", {{"nested", {1, 2}}}}};
    player.putSettings(older);
    player.launch();

    const Json settings = player.file("settings.json");
    // Values are compared with their type, so the number 124 must not have become text.
    for (const auto& entry : older.items()) EXPECT_EQ(settings.at(entry.key()), entry.value()) << entry.key();
    EXPECT_EQ(settings.at("isFirsttime"), true);
    EXPECT_EQ(settings.at("isLastGridSize_zvtat"), 8);
    // audio takes over isMute as it stands, so true means muted.
    EXPECT_TRUE(player.services().myData.audio);
    EXPECT_FALSE(player.services().myData.getUserConsent);
    EXPECT_EQ(player.services().myData.isInterstitialShown, 1'700'000'000);
}

TEST(Settings, AValueOfTheWrongTypeReadsAsItsDefaultAndStaysInTheFile) {
    struct Case {
        Json isMute;
        double volume;
    };
    // Only a real true mutes and gives volume 0. The text "yes" and the array [true] read as the
    // default false and give 0.3, just like a stored false.
    for (const Case& c :
         {Case{true, 0}, Case{false, 0.3}, Case{"yes", 0.3}, Case{Json::array({true}), 0.3}}) {
        SCOPED_TRACE(c.isMute.dump());
        Player player;
        player.putSettings({{"isMute", c.isMute}, {"isConsent", "no"}, {"isRateMessageShown", "soon"}});
        player.launch();

        EXPECT_THAT(player.takeEvents("volume"), ElementsAre(Json{{"kind", "volume"}, {"value", c.volume}}));
        const mod::MyData& myData = player.services().myData;
        // "no" is text and therefore reads as the default true, and "soon" reads as 0.
        EXPECT_TRUE(myData.getUserConsent);
        EXPECT_EQ(myData.isRateMessageShown, 0);

        // Saving one key rewrites the file, and that must not replace the unusable values with the
        // defaults they are read as.
        player.services().settings.save({{"isFirsttime", false}});
        const Json settings = player.file("settings.json");
        EXPECT_EQ(settings.at("isMute"), c.isMute);
        EXPECT_EQ(settings.at("isConsent"), "no");
        EXPECT_EQ(settings.at("isFirsttime"), false);
    }
}

// Two copies of the settings, as two modules keep them.
struct TwoCopies {
    // The order of the members matters: the store refers to the documents and reports into
    // failures, and both copies of the settings are built on the store, so each has to exist
    // before the next.
    MemoryDocuments documents;
    std::vector<std::string> failures;
    engine::JsonStore store{documents,
                            [this](std::string message) { failures.push_back(std::move(message)); }};
    const Json defaults{{"isMute", false}, {"isLanguage", "en"}, {"isFirsttime", true}};
    // Building this copy already creates the file from the defaults, so file() works before the
    // first save.
    mod::Settings early{store, defaults};
    mod::Settings late{store, defaults};

    Json file() const { return Json::parse(documents.files.at("settings.json")); }
};

TEST(Settings, ASaveNeverPutsBackWhatAnotherCopyHasWrittenSince) {
    TwoCopies copies;
    copies.late.save({{"isMute", true}});
    // Adds a key directly in the documents, past both copies, so that neither has it in memory.
    Json elsewhere = copies.file();
    elsewhere["written"] = "elsewhere";
    copies.documents.files["settings.json"] = elsewhere.dump();
    // The save of the early copy has to start from the file as it is now. If it wrote out its own
    // memory, isMute would fall back to false and "written" would be lost.
    copies.early.save({{"isLanguage", "fr"}});

    EXPECT_EQ(
        copies.file(),
        (Json{{"isMute", true}, {"isLanguage", "fr"}, {"isFirsttime", true}, {"written", "elsewhere"}}));
    // Saving also brings the early copy up to date with what the late one wrote.
    EXPECT_TRUE(copies.early.flag("isMute"));
    // A save is flushed, whereas the defaults of a first launch are not.
    EXPECT_TRUE(copies.documents.flushed.contains("settings.json"));
}

TEST(Settings, AChangeThatCouldNotBeWrittenHoldsForTheRunAndGoesWithTheNextSave) {
    TwoCopies copies;
    const Json before = copies.file();
    // Refuses each change from here on, as a full disk would.
    copies.documents.allows = [](Change, const std::string&) { return false; };
    copies.early.save({{"isMute", true}});

    EXPECT_EQ(copies.file(), before);
    // The change counts in memory although the file still holds the old value.
    EXPECT_TRUE(copies.early.flag("isMute"));
    EXPECT_THAT(copies.failures, ElementsAre("Could not save settings.json"));

    copies.documents.allows = [](Change, const std::string&) { return true; };
    // This save names only isFirsttime, yet it carries the pending isMute along.
    copies.early.save({{"isFirsttime", false}});
    EXPECT_EQ(copies.file().at("isMute"), true);
    EXPECT_EQ(copies.file().at("isFirsttime"), false);
}

TEST(Settings, AFailedWriteIsRecordedAsAnErrorAndPlayGoesOn) {
    Player player;
    player.putSettings({{"isMute", true}});
    player.putFile("stats_zvb.json", {{"times", {{"0001", "00:00:42"}}}});
    // A copy of all files, to compare with after the refused writes.
    const auto before = player.documents.files;
    // Buffer files may still be written, because the errors looked for below are stored in them.
    player.documents.allows = [](Change change, const std::string& name) {
        return change != Change::write || name.starts_with("analytics_");
    };
    player.start();

    EXPECT_EQ(player.scene(), "scene.start");
    // The file lacks most keys, so the start tried to complete it; the refused write leaves the
    // old content whole.
    EXPECT_EQ(player.documents.files.at("settings.json"), before.at("settings.json"));
    EXPECT_EQ(player.documents.files.at("stats_zvb.json"), before.at("stats_zvb.json"));
    std::vector<std::string> errors;
    for (const Json& event : events(player, "error")) errors.push_back(event.at("value"));
    // Only the beginning is compared, since the trace follows the message.
    EXPECT_THAT(errors, testing::Contains(StartsWith("Could not save settings.json")));
    // This file did not exist yet, so the start tried to create it and failed.
    EXPECT_THAT(errors, testing::Contains(StartsWith("Could not save stats_zvh.json")));

    // Puzzle 2 has no time so far, so 75 s would be its best; false tells that it could not be
    // written.
    EXPECT_FALSE(
        mod::BestTimes(player.app().runtime().store, player.services().puzzleTypes[0]).record(2, 75));
    player.openList("zvb");
    EXPECT_EQ(player.scene(), "scene.menu");
}

TEST(Settings, ABestTimeIsFlushedAndOnlyABetterOneReplacesIt) {
    Player player;
    player.launch();
    engine::JsonStore& store = player.app().runtime().store;
    // The first type is zvb, which the name of the file checked below confirms.
    const mod::PuzzleType& zvb = player.services().puzzleTypes[0];
    // Forgets the flushes of the launch, so that the one found below comes from record().
    player.documents.flushed.clear();

    EXPECT_TRUE(mod::BestTimes(store, zvb).record(42, 75));
    // 90 s does not beat 75 s and the file keeps 00:01:15, yet the result is true. It does not
    // tell whether a time is a new best.
    EXPECT_TRUE(mod::BestTimes(store, zvb).record(42, 90));
    // 360,000 s are 100 hours, so the hours take three digits and are not cut to two. Ids are
    // padded to four digits, which makes 7 "0007".
    EXPECT_TRUE(mod::BestTimes(store, zvb).record(7, 360'000));
    EXPECT_EQ(player.file("stats_zvb.json"),
              (Json{{"times", {{"0042", "00:01:15"}, {"0007", "100:00:00"}}}}));
    EXPECT_TRUE(player.documents.flushed.contains("stats_zvb.json"));
}

TEST(Settings, AFileThatDoesNotDecodeToItsShapeIsSetAsideAndMadeAnew) {
    struct Case {
        std::string name;
        std::string content;
    };
    // Three kinds of failure: JSON that breaks off, no content at all, and valid JSON of the wrong
    // shape, such as an array for the settings or a number for "times".
    for (const Case& c : {Case{"settings.json", "{\"isMute\": tru"}, Case{"settings.json", "[1, 2]"},
                          Case{"settings.json", ""}, Case{"stats_zvb.json", "{\"times\": 5}"},
                          Case{"stats_zvb.json", "{\"times\": {}"}}) {
        SCOPED_TRACE(c.name + ": " + c.content);
        Player player;
        // Written as raw text, since most of these contents are no JSON value that putFile could
        // take.
        player.documents.files[c.name] = c.content;
        player.launch();

        // Just the one file is set aside, with its bytes unchanged, so a player's data can still
        // be recovered from it.
        EXPECT_THAT(player.documents.damaged, ElementsAre(std::pair(c.name, c.content)));
        EXPECT_TRUE(player.file(c.name).is_object());
    }
}

TEST(Settings, AFileThatCannotBeReadIsNeverWrittenOver) {
    Player player;
    // Both contents are also faulty in themselves: one breaks off and the other lacks "times". As
    // the files cannot be read, they must not be judged damaged either.
    player.documents.files["settings.json"] = "{\"isLanguage\": \"de\"";
    player.documents.files["stats_zvb.json"] = "{}";
    player.documents.unreadable = {"settings.json", "stats_zvb.json"};
    player.start();
    // Reaches only the memory. Writing would replace a file whose content the app has never seen.
    player.services().settings.save({{"isMute", true}});

    EXPECT_EQ(player.scene(), "scene.start");
    EXPECT_EQ(player.documents.files.at("settings.json"), "{\"isLanguage\": \"de\"");
    EXPECT_EQ(player.documents.files.at("stats_zvb.json"), "{}");
    EXPECT_THAT(player.documents.damaged, IsEmpty());
    EXPECT_TRUE(player.services().settings.flag("isMute"));
}

TEST(Settings, NoValueOfAnyDepthOrSizeCrashesTheApp) {
    Player player;
    // The large values are far outside the range of int, 6.5 is no whole number, -3 lies below the
    // first difficulty, and the play order mixes numbers with text, null and an array. Each has to
    // be handled before it serves as a number or an index.
    player.putSettings({{"isRateMessageShown", 1e308},
                        {"isInterstitialShown", -1e308},
                        {"isLastPuzzle_zvb", 1e300},
                        {"isLastDifficulty_zvb", -3},
                        {"isLastGridSize_zvb", 6.5},
                        {"isLanguage", Json::array({Json::object({{"deep", {{"deeper", {1, 2}}}}})})},
                        {"puzzle_order_zvb_1", {1e300, -5, "x", nullptr, 2.5, {1}}}});
    player.start();
    player.openList("zvb");
    EXPECT_EQ(player.scene(), "scene.menu");
    // The values raise no error at all, not even one that was caught and reported.
    EXPECT_THAT(player.takeEvents("error"), IsEmpty());
}

// On a real directory: a draft never shows, and a second damaged file does not replace the first.
TEST(Settings, DamagedFilesOnDiskAreKeptSideBySide) {
    // The process id keeps test runs that go on at the same time out of each other's directory.
    const std::filesystem::path directory =
        std::filesystem::path(testing::TempDir()) / fmt::format("zuvelo-settings-{}", ::getpid());
    std::filesystem::remove_all(directory);
    // Declared before the player, which holds a pointer to it, so it is destroyed after the
    // player.
    desktop::DirectoryDocuments disk(directory);
    Player player;
    player.disk = &disk;

    // The second round replaces the good file that the first launch made, so two damaged files of
    // the same name have to be set aside.
    for (const char* damaged : {"{first", "{second"}) {
        // The stream is a temporary and closes at the end of the statement, so the bytes are in
        // the file before the launch reads it.
        std::ofstream(directory / "settings.json") << damaged;
        player.launch();
        EXPECT_THAT(disk.list(), testing::Not(testing::Contains(StartsWith("."))));
    }
    const auto content = [](const std::filesystem::path& file) {
        std::ostringstream bytes;
        bytes << std::ifstream(file).rdbuf();
        return bytes.str();
    };
    EXPECT_EQ(content(directory / "damaged" / "settings.json"), "{first");
    // The first file keeps its plain name and the second gets a number behind the full name.
    EXPECT_EQ(content(directory / "damaged" / "settings.json.2"), "{second");
    EXPECT_TRUE(Json::parse(content(directory / "settings.json")).contains("isFirsttime"));
    std::filesystem::remove_all(directory);
}

TEST(Languages, TheDeviceLanguageHoldsUnlessThePlayerChoseOne) {
    struct Case {
        std::string device;
        Json stored;  // The settings keys that the file holds before the start.
        std::string expected;
    };
    // The stored code wins only together with isLanguageOverwrite set to true. Without it the
    // device decides, and a device language without texts, such as "ja", gives "en" even when "de"
    // is stored.
    const std::vector<Case> cases{
        {"pt", Json::object(), "pt"},
        {"ja", Json::object(), "en"},
        {"fr", {{"isLanguage", "de"}, {"isLanguageOverwrite", true}}, "de"},
        {"fr", {{"isLanguage", "de"}}, "fr"},
        {"fr", {{"isLanguage", "de"}, {"isLanguageOverwrite", false}}, "fr"},
        {"ja", {{"isLanguage", "de"}}, "en"},
        {"de", {{"isLanguage", "de"}}, "de"},
        // A stored code that is none of the seven never names a file.
        {"fr", {{"isLanguage", "../../secret"}, {"isLanguageOverwrite", true}}, "en"},
        {"fr", {{"isLanguage", 7}, {"isLanguageOverwrite", true}}, "en"},
        {"fr", {{"isLanguage", "DE"}, {"isLanguageOverwrite", true}}, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device + " " + c.stored.dump());
        Player player;
        player.device.device.language = c.device;
        // Puts a text file at the path that the stored code "../../secret" would lead to if it
        // were inserted between "lang/" and ".txt" unchecked.
        player.resources.replaced["lang/../../secret.txt"] = "POPUP_BTN1 = secret";
        player.putSettings(c.stored);
        player.launch();

        EXPECT_EQ(player.services().localize.locale(), c.expected);
        const bool keepsStored = c.stored.value("isLanguageOverwrite", false);
        // A choice of the player stays in the file even if it is unusable: 7 remains 7 while the
        // app runs in "en". Otherwise the file takes the language in use, so a stored "de" on a
        // French device becomes "fr".
        EXPECT_EQ(player.file("settings.json").at("isLanguage"),
                  keepsStored ? c.stored.at("isLanguage") : Json(c.expected));
    }
}

}  // namespace
}  // namespace zuvelo::test
