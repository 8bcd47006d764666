/*
 * Checks how the JSON store loads and saves tables, and above all when it refuses to write. Most
 * tests run on documents in memory, which can be told to be unreadable or to veto a change; the
 * last one repeats the main cases in a real directory. A load returns nothing for a file that is
 * absent, damaged or unreadable, but these cases differ afterwards: a save may follow the first
 * two, while the third blocks it until a load succeeds. Failures arrive through the callback given
 * to the store.
 */
#include "engine/json_store.hpp"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/desktop/directory_documents.hpp"
#include "support/memory_documents.hpp"

namespace zuvelo::test {
namespace {

namespace fs = std::filesystem;
using engine::Json;
using engine::JsonStore;

// The shape check handed to each load. Well-formed JSON that fails it, such as [1, 2], is treated
// as damaged too.
bool isObject(const Json& value) {
    return value.is_object();
}

// The store refers to the documents and its callback writes into failures, so both are declared
// before it.
struct Store {
    MemoryDocuments documents;
    std::vector<std::string> failures;
    JsonStore store{documents, [this](std::string message) { failures.push_back(std::move(message)); }};
};

TEST(JsonStore, SavesAndLoadsWholeTablesWithKeysItDoesNotKnow) {
    Store s;
    EXPECT_FALSE(s.store.loadJsonFile("settings.json", isObject));  // Absent.
    const Json table = {
        {"isSound", true}, {"someone_elses", {{"deep", {1, 2, 3}}}}, {"name", "\xc3\xa9t\xc3\xa9"}};
    // Asking for survivesPowerCut is what gets the file flushed; the save of game.json below goes
    // without it and is not.
    ASSERT_TRUE(s.store.saveJsonFile("settings.json", table, engine::Durability::survivesPowerCut));
    EXPECT_TRUE(s.documents.flushed.contains("settings.json"));
    EXPECT_EQ(s.store.loadJsonFile("settings.json", isObject), table);
    ASSERT_TRUE(s.store.saveJsonFile("game.json", table));
    EXPECT_FALSE(s.documents.flushed.contains("game.json"));
    // The load of an absent file at the start was no failure either.
    EXPECT_TRUE(s.failures.empty());
}

TEST(JsonStore, SetsADamagedFileAsideAndCountsItAsMissing) {
    // Nothing at all, a table cut short, the wrong shape, bytes that are not UTF-8, a broken
    // literal and nesting far too deep.
    const std::string damaged[] = {"", "{\"a\": ", "[1, 2]", "\xff\xfe", "nul", std::string(5000, '[')};
    for (const std::string& bytes : damaged) {
        Store s;
        s.documents.files["settings.json"] = bytes;
        EXPECT_FALSE(s.store.loadJsonFile("settings.json", isObject)) << bytes;
        EXPECT_FALSE(s.documents.files.contains("settings.json"));
        EXPECT_EQ(s.documents.damaged.count("settings.json"), 1u);
        // It then counts as missing, and a new one is written.
        EXPECT_TRUE(s.store.saveJsonFile("settings.json", Json::object()));
        EXPECT_EQ(s.documents.files.at("settings.json"), "{}");
    }
}

TEST(JsonStore, NeverWritesOverAFileItCouldNotRead) {
    Store s;
    s.documents.unreadable.insert("stats_zvb.json");
    EXPECT_FALSE(s.store.loadJsonFile("stats_zvb.json", isObject));
    EXPECT_FALSE(s.store.saveJsonFile("stats_zvb.json", Json::object()));
    s.store.remove("stats_zvb.json");
    // Just the save is reported: neither the failed load nor the remove adds a message.
    EXPECT_EQ(s.failures, std::vector<std::string>{"Could not save stats_zvb.json"});
    EXPECT_FALSE(s.documents.files.contains("stats_zvb.json"));

    // Nor over one that was never loaded.
    s.documents.files["game_zvb_0001_003.json"] = "{}";
    s.documents.unreadable.insert("game_zvb_0001_003.json");
    // No load came before this save, so the store has to find out by itself that there is a file
    // it can't read.
    EXPECT_FALSE(s.store.saveJsonFile("game_zvb_0001_003.json", Json::object()));
    s.documents.unreadable.clear();
    EXPECT_FALSE(s.store.saveJsonFile("game_zvb_0001_003.json", Json::object()));  // Until it is loaded.

    // Nor over a damaged one that could not be set aside.
    s.documents.files["game.json"] = "garbage";
    // Vetoes just the setting aside; writes still go through, so the refusal below is the store's
    // own.
    s.documents.allows = [](MemoryDocuments::Change change, const std::string&) {
        return change != MemoryDocuments::Change::setAside;
    };
    EXPECT_FALSE(s.store.loadJsonFile("game.json", isObject));
    EXPECT_FALSE(s.store.saveJsonFile("game.json", Json::object()));
    s.store.remove("game.json");
    EXPECT_EQ(s.documents.files.at("game.json"), "garbage");

    // Once it reads again, it is the app's again.
    s.documents.unreadable.clear();
    s.documents.files["stats_zvb.json"] = "{\"times\": {}}";
    // A load that succeeds lifts the block left by the failed one, and the save after it goes
    // through.
    EXPECT_TRUE(s.store.loadJsonFile("stats_zvb.json", isObject));
    EXPECT_TRUE(s.store.saveJsonFile("stats_zvb.json", Json::object()));
}

TEST(JsonStore, AFailedWriteIsReportedAndLeavesTheOldContent) {
    Store s;
    ASSERT_TRUE(s.store.saveJsonFile("a.json", {{"v", 1}}));
    // Vetoes every change from here on, so the second save fails in the documents and not in the
    // store's own checks.
    s.documents.allows = [](MemoryDocuments::Change, const std::string&) { return false; };
    EXPECT_FALSE(s.store.saveJsonFile("a.json", {{"v", 2}}));
    EXPECT_EQ(s.failures.size(), 1u);
    EXPECT_EQ(s.documents.files.at("a.json"), "{\"v\":1}");
}

TEST(JsonStore, ReadsNumbersAndTextsOfAnySize) {
    EXPECT_EQ(engine::wholeNumberOf(Json::parse("42")), 42);
    // A fraction of zero still makes a whole number, unlike 4.5 below.
    EXPECT_EQ(engine::wholeNumberOf(Json::parse("42.0")), 42);
    EXPECT_EQ(engine::wholeNumberOf(Json::parse("-7")), -7);
    EXPECT_FALSE(engine::wholeNumberOf(Json::parse("4.5")));
    EXPECT_FALSE(engine::wholeNumberOf(Json::parse("1e300")));
    // This is 2^64 - 1, beyond a signed 64-bit integer; it is refused rather than wrapped to -1.
    EXPECT_FALSE(engine::wholeNumberOf(Json::parse("18446744073709551615")));
    EXPECT_FALSE(engine::wholeNumberOf(Json::parse("\"42\"")));
    EXPECT_EQ(engine::textOf(Json::parse("\"1.2.0\"")), "1.2.0");
    EXPECT_EQ(engine::textOf(Json::parse("120")), "120");
    EXPECT_EQ(engine::textOf(Json::parse("1.5")), "1.5");
    EXPECT_FALSE(engine::textOf(Json::parse("true")));
    EXPECT_FALSE(engine::textOf(Json::parse("[1]")));
    // A value that is no object has no fields, and asking for one gives null instead of throwing.
    EXPECT_TRUE(engine::fieldOf(Json::parse("[1]"), "a").is_null());
    EXPECT_EQ(engine::fieldOf(Json::parse("{\"a\": 3}"), "a"), 3);

    // One hundred levels of nesting are the limit: 100 decode and 101 do not.
    EXPECT_TRUE(engine::decodeJson(std::string(100, '[') + std::string(100, ']')));
    EXPECT_FALSE(engine::decodeJson(std::string(101, '[') + std::string(101, ']')));
    EXPECT_TRUE(
        engine::decodeJson("[\"" + std::string(500, '[') + "\"]"));  // Brackets in a text count for nothing.
    // The escaped quote doesn't end the text, so the brackets after it are still inside it and not
    // counted as nesting.
    EXPECT_TRUE(engine::decodeJson("[\"\\\"" + std::string(500, '[') + "\"]"));
    // A byte that is not UTF-8 becomes the replacement character U+FFFD, so encoding goes on
    // instead of throwing.
    EXPECT_EQ(engine::encodeJson("a\xff"), "\"a\xef\xbf\xbd\"");
}

// The same on a real directory: each replacement in one step, and damaged files kept side by side.
TEST(JsonStore, OnADirectory) {
    // The process id keeps test runs at the same time apart; the removal below clears what an
    // earlier run may have left under the same id.
    const fs::path directory = fs::temp_directory_path() / ("zuvelo-store-" + std::to_string(getpid()));
    fs::remove_all(directory);
    desktop::DirectoryDocuments documents(directory);
    std::vector<std::string> failures;
    JsonStore store(documents, [&](std::string message) { failures.push_back(std::move(message)); });

    for (int time = 0; time < 2; ++time) {
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before the load.
        std::ofstream(directory / "settings.json") << "{broken";
        EXPECT_FALSE(store.loadJsonFile("settings.json", isObject));
    }
    EXPECT_TRUE(fs::exists(directory / "damaged" / "settings.json"));
    // The second damaged file gets a number and doesn't replace the first.
    EXPECT_TRUE(fs::exists(directory / "damaged" / "settings.json.2"));

    ASSERT_TRUE(store.saveJsonFile("settings.json", {{"isSound", false}}));
    ASSERT_TRUE(store.saveJsonFile("settings.json", {{"isSound", true}}));
    // The second save replaced an existing file, and no temporary file is left in the list.
    EXPECT_EQ(documents.list(), std::vector<std::string>{"settings.json"});
    EXPECT_EQ(store.loadJsonFile("settings.json", isObject), (Json{{"isSound", true}}));

    // A named pipe exists but is no regular file. A plain blocking open for reading would wait for
    // a writer, so the load has to turn it down without hanging.
    ASSERT_EQ(mkfifo((directory / "stats_zvb.json").c_str(), 0600), 0);
    EXPECT_FALSE(store.loadJsonFile("stats_zvb.json", isObject));
    EXPECT_FALSE(store.saveJsonFile("stats_zvb.json", Json::object()));
    EXPECT_TRUE(fs::is_fifo(directory / "stats_zvb.json"));
    // This one comes from the save onto the pipe; the damaged files were set aside without a
    // report.
    EXPECT_EQ(failures.size(), 1u);
    fs::remove_all(directory);
}

}  // namespace
}  // namespace zuvelo::test
