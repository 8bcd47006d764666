/*
 * Runs the drive program as a child process on a script of commands and checks the JSON it answers
 * with. The fixture writes the commands to a file, runs the program through the shell with its
 * input and output redirected, and parses each line of output into a Transcript. Tests pick
 * answers by the position of their command, so adding or removing a command shifts every index
 * after it.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

// These run the real zuvelo-drive, one run a test, with a fresh documents directory each.
namespace zuvelo::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// `answers` holds `lines` parsed, index for index; the raw text is kept for checks that depend on
// the order of fields. `documents` lies in the fixture's folder and is gone after TearDown.
struct Transcript {
    int exitCode = -1;
    std::vector<std::string> lines;
    std::vector<Json> answers;
    fs::path documents;
};

class Drive : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time apart, and the test's name
        // does so for tests. Clearing first removes what an interrupted run under the same id may
        // have left.
        folder_ = fs::temp_directory_path() / ("zuvelo-drive-" + std::to_string(getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // `in` and `out` are written anew on each call, but the documents directory is not cleared, so
    // a second call in one test finds what the first one stored.
    Transcript drive(const std::vector<std::string>& commands, const std::string& options = "") {
        std::ofstream input(folder_ / "in");
        for (const std::string& command : commands) input << command << '\n';
        // Closing writes out the buffered commands before the program starts to read them.
        input.close();
        Transcript result{.documents = folder_ / "documents"};
        // The shell splits this line without quotes. That lets `options` hold several words or
        // even a redirection, and it means that the paths must contain no blanks.
        const std::string line = std::string(ZUVELO_DRIVE) + " --documents " + result.documents.string() +
                                 " " + options + " < " + (folder_ / "in").string() + " > " +
                                 (folder_ / "out").string();
        const int status = std::system(line.c_str());
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream output(folder_ / "out");
        for (std::string answer; std::getline(output, answer);) {
            result.lines.push_back(answer);
            // A line that is not JSON makes parse throw, which fails the test.
            result.answers.push_back(Json::parse(answer));
        }
        return result;
    }

    fs::path folder_;
};

// A refused answer has no events, and at() throws on it, so ask this only of accepted ones.
bool hasEvent(const Json& answer, const std::string& kind) {
    for (const Json& event : answer.at("events")) {
        if (event.at("kind") == kind) return true;
    }
    return false;
}

// Gives copies of the objects whose field equals `content` in full, in the order of the answer.
// The field is looked for first, because an object carries `image` or `text` only if it is of that
// kind.
std::vector<Json> objectsOf(const Json& answer, const std::string& field, const std::string& content) {
    std::vector<Json> found;
    for (const Json& object : answer.at("objects")) {
        if (object.contains(field) && object.at(field) == content) found.push_back(object);
    }
    return found;
}

TEST_F(Drive, AnswersEveryLineWithOneLineOfJson) {
    const Transcript run =
        drive({"look",     "wait 2500",   "tpa 1 2",    "",          "tap 1",         "tap 1 2 3",
               "tap a b",  "wait -5",     "wait 10 20", "key enter", "turn sideways", "alert 1",
               "ad maybe", "network 404", "look now",   "shot",      "suspend",       "resume",
               "exit",     "wait 100"});
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 19u);  // None after the exit.
    // The events are taken from the answer itself and so left open, but everything else must
    // match: no scene, no objects and no further field before the clock has moved.
    EXPECT_EQ(run.answers[0], (Json{{"ok", true},
                                    {"scene", ""},
                                    {"events", run.answers[0].at("events")},
                                    {"objects", Json::array()}}));
    EXPECT_EQ(run.answers[1].at("scene"), "scene.start");
    EXPECT_EQ(run.lines[2], R"({"ok":false,"error":"unknown command: tpa"})");
    // Answers 3 to 15 belong to the commands from the empty line to the shot without a file name.
    // A refusal holds just `ok` and `error`, and the commands after it still run.
    for (std::size_t refused = 3; refused < 16; ++refused) {
        EXPECT_EQ(run.answers[refused].at("ok"), false) << run.lines[refused];
        EXPECT_FALSE(run.answers[refused].at("error").get<std::string>().empty());
        EXPECT_EQ(run.answers[refused].size(), 2u);
    }
    for (std::size_t accepted : {16, 17, 18}) {
        EXPECT_EQ(run.answers[accepted].at("ok"), true) << run.lines[accepted];
        EXPECT_EQ(run.answers[accepted].at("scene"), "scene.start");
    }
    // Compared as text because parsed objects do not keep the order in which their fields were
    // written.
    EXPECT_TRUE(run.lines[18].starts_with(R"({"ok":true,"scene":"scene.start","events":[)"));
}

TEST_F(Drive, OnlyWaitMovesTheClock) {
    // The splash comes up 200 ms after the start.
    const Transcript run =
        drive({"wait 150", "look", "tap 240 400", "key menu", "turn portrait", "down 10 10", "move 20 20",
               "up 20 20", "network offline", "look", "wait 49", "look", "wait 1", "look"});
    ASSERT_EQ(run.answers.size(), 14u);
    for (const Json& answer : run.answers) EXPECT_EQ(answer.at("ok"), true) << answer.dump();
    // The clock stands at 150 ms for the first two looks and at 199 ms for the third. The last
    // wait of 1 ms reaches 200, and only then does the logo appear.
    for (std::size_t look : {1, 9, 11}) EXPECT_TRUE(run.answers[look].at("objects").empty()) << look;
    EXPECT_EQ(objectsOf(run.answers[13], "image", "images/launch_logo.png").size(), 1u);
}

TEST_F(Drive, LooksAtWhatIsOnTheScreenAndInsideItsScrollView) {
    // The start screen, then the list of the first type, scrolled a long way down.
    const Transcript run =
        drive({"wait 2500", "look", "tap 90 170", "wait 500", "down 240 600", "move 240 500", "move 240 300",
               "up 240 300", "wait 3000", "look", "turn landscape", "look",
               "shot " + (folder_ / "list.png").string(), "shot /nowhere/at/all.png"});
    ASSERT_EQ(run.answers.size(), 14u);
    // Both the sound and the new scene are in the answer to the tap itself, before any wait.
    EXPECT_TRUE(hasEvent(run.answers[2], "sound"));
    EXPECT_EQ(run.answers[2].at("scene"), "scene.menu");

    // The start screen, the scrolled list, and that list again after the turn to landscape, which
    // swaps width and height.
    for (std::size_t look : {1, 9, 11}) {
        const Json& answer = run.answers[look];
        const double width = look == 11 ? 800 : 480;
        const double height = look == 11 ? 480 : 800;
        ASSERT_FALSE(answer.at("objects").empty());
        for (const Json& object : answer.at("objects")) {
            const std::string kind = object.at("kind");
            EXPECT_TRUE(kind == "rect" || kind == "image" || kind == "text") << object;
            EXPECT_EQ(object.contains("image"), kind == "image") << object;
            EXPECT_EQ(object.contains("text"), kind == "text") << object;
            EXPECT_GT(object.at("alpha").get<double>(), 0) << object;
            EXPECT_LE(object.at("alpha").get<double>(), 1) << object;
            EXPECT_EQ(object.at("fill").size(), 3u);
            const auto box = object.at("box").get<std::vector<double>>();
            ASSERT_EQ(box.size(), 4u);
            // Each box must overlap the screen and not merely touch it: one that ends at x = 0
            // fails. Rows scrolled far out of view would be caught here.
            EXPECT_TRUE(box[0] < width && box[2] > 0 && box[1] < height && box[3] > 0) << object;
        }
    }
    // The title of a puzzle type on its tile, as a text of the start screen.
    EXPECT_EQ(objectsOf(run.answers[1], "text", "Zeros & Ones").size(), 1u);
    EXPECT_EQ(objectsOf(run.answers[11], "image", "images/background_green.jpg").at(0).at("box"),
              (Json{0, 0, 800, 480}));

    EXPECT_EQ(run.answers[12].at("ok"), true);
    std::ifstream picture(folder_ / "list.png", std::ios::binary);
    // PNG files begin with these eight bytes, so this tells a real picture from an empty or wrong
    // file.
    std::string signature(8, '\0');
    picture.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
    // A path that cannot be written is refused in an answer like any other bad command.
    EXPECT_EQ(run.answers[13].at("ok"), false);
}

TEST_F(Drive, PosesAsTheBuildAndDeviceItIsGiven) {
    const Transcript google = drive({"wait 4500", "key back", "alert 1", "alert 1", "exit"},
                                    "--build google --time 1700000000 --locale de --insets 40,0,30,0");
    ASSERT_EQ(google.answers.size(), 5u);
    // The call may turn up in any of the answers, so all are searched; the default of an empty
    // list covers the refused one, which has no events.
    bool isAdStarted = false;
    for (const Json& answer : google.answers) {
        for (const Json& event : answer.value("events", Json::array()))
            isAdStarted |= event.at("kind") == "ad" && event.at("call") == "init";
    }
    EXPECT_TRUE(isAdStarted);
    // The back key on the start screen brings up an alert. The first "alert 1" answers it, which
    // leaves none for the second.
    ASSERT_TRUE(hasEvent(google.answers[1], "alert"));
    EXPECT_EQ(google.answers[2].at("ok"), true);
    EXPECT_EQ(google.answers[3].at("ok"), false);  // It is closed.
    // The number in the file name is the one given with --time, so the posed clock reaches what
    // the app stores.
    EXPECT_TRUE(fs::exists(google.documents / "device_1700000000.json"));

    const Transcript desktop = drive({"wait 2500", "look"});
    const Transcript german = drive({"wait 2500", "look"}, "--locale de_DE.UTF-8 --insets 40,0,30,0");
    ASSERT_EQ(desktop.answers.size(), 2u);
    ASSERT_EQ(german.answers.size(), 2u);
    const Json settings = objectsOf(desktop.answers[1], "image", "images/btn_settings.png").at(0);
    const Json insetSettings = objectsOf(german.answers[1], "image", "images/btn_settings.png").at(0);
    // The second value of a box is its top edge, which the top inset of 40 must push down.
    EXPECT_GT(insetSettings.at("box")[1].get<double>(), settings.at("box")[1].get<double>());
    EXPECT_FALSE(objectsOf(desktop.answers[1], "text", "Zeros & Ones").empty());
    EXPECT_TRUE(objectsOf(german.answers[1], "text", "Zeros & Ones").empty());
}

TEST_F(Drive, RefusesBadOptionsWithOneLineAndTwo) {
    // The redirection drops the program's complaint from the test log and leaves the exit code as
    // it is.
    for (const char* options : {"--build phone", "--size 0x10", "--insets 1,2", "--time -1", "--nonsense"}) {
        EXPECT_EQ(drive({"exit"}, options + std::string(" 2>/dev/null")).exitCode, 2) << options;
    }
}

}  // namespace
}  // namespace zuvelo::test
