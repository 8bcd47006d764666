// Start-up: the build settings, what each build sets up on its device, the splash, and a start that
// cannot go ahead.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/player.hpp"

namespace zuvelo::test {
namespace {

namespace fs = std::filesystem;
using engine::DeviceOption;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;
using testing::UnorderedElementsAreArray;

TEST(StartUp, TheBuildSettingsArePlaceholdersOfTheRightForm) {
    // Built without arguments, so these are the defaults that the other tests start from.
    const BuildConfig config;
    EXPECT_THAT(config.collectorHost, IsEmpty());
    EXPECT_THAT(config.advertisement_mediationAndroid, MatchesRegex("[0-9a-f]{8}"));
    EXPECT_THAT(config.advertisement_mediationiOS, MatchesRegex("[0-9a-f]{9}"));
    for (const StoreConfig& store : {config.google, config.apple, config.amazon}) {
        EXPECT_THAT(store.advertisement_mediationAlt, MatchesRegex("[0-9a-f]{48}"));
        EXPECT_THAT(store.advertisement_partner_name, testing::Not(IsEmpty()));
        for (const std::string& url : {store.advertisement_partner_url, store.appstore_url}) {
            EXPECT_THAT(url, StartsWith("https://example.com/"));
        }
    }
    EXPECT_THAT(config.policy_url, StartsWith("https://example.com/"));
    EXPECT_FALSE(config.isTestMode || config.isTestModePerformance || config.isTestModeBS ||
                 config.isTestModeSafeArea);
}

TEST(StartUp, EachBuildTakesTheSettingsOfItsStore) {
    struct Case {
        std::string build;
        // A pointer to a member, so that the expected settings are read from the player's own
        // config after the test has changed it.
        StoreConfig BuildConfig::*store;  // Null: none.
    };
    for (const Case& c : {Case{"google", &BuildConfig::google}, Case{"apple", &BuildConfig::apple},
                          Case{"amazon", &BuildConfig::amazon}, Case{"desktop", nullptr},
                          Case{"browser", nullptr}, Case{"simulator", nullptr}}) {
        SCOPED_TRACE(c.build);
        Player player(c.build);
        // The changed values must arrive in the app, which shows that it reads the config it was
        // given. They differ between two stores, so a mix-up would show too.
        player.config.google.appstore_url = "https://example.com/test/google";
        player.config.amazon.advertisement_partner_name = "Test Partner";
        player.launch();
        const StoreConfig& store = player.services().myData.store;
        // Builds without a store get the settings of a default StoreConfig.
        const StoreConfig expected = c.store ? player.config.*c.store : StoreConfig{};
        EXPECT_EQ(store.appstore_url, expected.appstore_url);
        EXPECT_EQ(store.advertisement_partner_name, expected.advertisement_partner_name);
        EXPECT_EQ(store.advertisement_partner_url, expected.advertisement_partner_url);
        EXPECT_EQ(store.advertisement_mediationAlt, expected.advertisement_mediationAlt);
    }

    // The simulator takes Google's settings when it poses as an Android device.
    Player android("simulator");
    // Set before the launch, because the store is chosen while the app starts.
    android.device.device.platform = engine::Platform::android;
    android.launch();
    EXPECT_EQ(android.services().myData.store.appstore_url, android.config.google.appstore_url);
}

TEST(StartUp, EachBuildSetsUpItsDevice) {
    struct Case {
        std::string build;
        // Nothing when the device reports no API level.
        std::optional<int> apiLevel;
        std::vector<DeviceOption> options;  // Besides the hidden status bar and the idle timer.
        bool reportsInstall;
    };
    // Immersive sticky bars exist from API level 19 on, so 18 and 19 stand on either side of the
    // limit. A device without a level, as in the amazon case, gets the sticky bars as well.
    const std::vector<Case> cases{
        {"desktop", {}, {}, false},
        {"simulator", {}, {}, false},
        {"browser", {}, {DeviceOption::verboseShaderOutput, DeviceOption::visibleMouseCursor}, false},
        {"google", 34, {DeviceOption::immersiveStickySystemBars}, true},
        {"google", 19, {DeviceOption::immersiveStickySystemBars}, true},
        {"google", 18, {DeviceOption::lowProfileSystemBars}, true},
        {"amazon", {}, {DeviceOption::immersiveStickySystemBars}, true},
        {"apple", {}, {DeviceOption::ambientAudioMix}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.build + " " + std::to_string(c.apiLevel.value_or(0)));
        Player player(c.build);
        player.device.device.androidApiLevel = c.apiLevel;
        // A file from before the start, so that the backup check does not rest only on files the
        // app has just written.
        player.putFile("game_zvb_0001.json", Json::object());
        player.start();

        std::vector<DeviceOption> options = c.options;
        // These two are expected of all builds, so the table leaves them out.
        options.push_back(DeviceOption::hiddenStatusBar);
        options.push_back(DeviceOption::noIdleTimer);
        EXPECT_THAT(player.app().platform.enabledOptions, UnorderedElementsAreArray(options));

        std::vector<std::string> social;
        // Other SDK calls are passed over; only the order of the social ones matters here.
        for (const Json& call : player.takeEvents("sdk")) {
            if (call.at("call").get<std::string>().starts_with("social.")) social.push_back(call.at("call"));
        }
        const std::vector<std::string> expected{"social.init", "social.reportInstall"};
        // The comparison includes the order: init has to come before the install is reported.
        // Builds that report nothing must not call init either.
        EXPECT_EQ(social, c.reportsInstall ? expected : std::vector<std::string>{});

        // On the Apple store, every file of the documents directory is backed up.
        if (c.build == "apple") {
            // One file was there before the start and the other was made during it; both have to
            // be marked for backup.
            EXPECT_TRUE(player.documents.backedUp.contains("game_zvb_0001.json"));
            EXPECT_TRUE(player.documents.backedUp.contains("settings.json"));
        } else {
            EXPECT_THAT(player.documents.backedUp, IsEmpty());
        }
    }
}

TEST(StartUp, TheSplashShowsFrom200msAndTheStartScreenOpensAt2000ms) {
    Player player;
    player.launch();
    // Each limit is tested from both sides: 199 ms and 200 ms for the splash, then 199 + 1 + 1799
    // = 1999 ms and 2000 ms for the start screen.
    player.wait(199ms);
    EXPECT_FALSE(player.seesImage("launch_logo.png"));
    player.wait(1ms);
    EXPECT_TRUE(player.seesImage("launch_logo.png"));
    EXPECT_TRUE(player.seesImage("launch_bg.jpg"));
    player.wait(1799ms);
    // No scene is open while the splash is up.
    EXPECT_EQ(player.scene(), "");
    player.wait(1ms);
    EXPECT_EQ(player.scene(), "scene.start");
    EXPECT_FALSE(player.seesImage("launch_logo.png"));
}

TEST(StartUp, AMissingOrDamagedResourceStopsItWithTheFilesName) {
    struct Case {
        std::string path;
        std::optional<std::string> content;  // Nothing: the file is missing.
        std::string language = "en";
    };
    // Besides missing files there are texts without a key, JSON that breaks off, and valid JSON
    // that is an object where a list of records is expected.
    const std::vector<Case> cases{
        {"lang/en.txt", std::nullopt},
        {"lang/en.txt", "no text on this line\n"},
        {"lang/de.txt", std::nullopt, "de"},
        {"data/puzzles_zvtat.json", std::nullopt},
        {"data/puzzles_zvb.json", "[{\"pzl_id\": 1"},
        {"data/puzzles_zv3ir.json", "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Player player;
        // The German text file is needed only if the device speaks German. Its absence stops the
        // start and does not lead to English.
        player.device.device.language = c.language;
        // An empty optional hides the shipped file, and a text takes its place.
        player.resources.replaced[c.path] = c.content;
        // The exception has to leave launch() and name the path, since that is all the program can
        // tell about the cause.
        EXPECT_THAT([&] { player.launch(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(c.path)));
    }
}

// The real program, on a copy of the resources with one database damaged.
TEST(StartUp, TheProgramNamesTheDamagedFileOnOneLineAndEndsWith2) {
    const fs::path root = fs::path(testing::TempDir()) / fmt::format("zuvelo-start-{}", ::getpid());
    fs::remove_all(root);
    const fs::path resources = root / "resources";
    fs::create_directories(resources / "data");
    const fs::path shipped = desktop::findResources();
    // Everything except "data" is linked as a whole. "data" itself is a real directory with a link
    // for each file, so that one of them can be exchanged without touching the shipped resources.
    for (const auto& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "data")
            fs::create_directory_symlink(entry.path(), resources / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(shipped / "data")) {
        fs::create_symlink(entry.path(), resources / "data" / entry.path().filename());
    }
    // The link has to go first: opening it for writing would follow it and overwrite the shipped
    // database.
    fs::remove(resources / "data" / "puzzles_zvh.json");
    // The temporary stream closes at once, so the broken content is on disk before the program
    // starts.
    std::ofstream(resources / "data" / "puzzles_zvh.json") << "[{\"pzl_id\": ";

    // Input comes from /dev/null so that the program cannot wait for commands, and the error
    // output gets a file of its own to be matched below.
    const std::string command = fmt::format("{} --documents {} --resources {} </dev/null >{} 2>{}",
                                            ZUVELO_DRIVE, (root / "documents").string(), resources.string(),
                                            (root / "out").string(), (root / "err").string());
    const int status = std::system(command.c_str());
    // system() returns a wait status and not the exit code. WEXITSTATUS means something only after
    // a normal exit, so the test stops here otherwise.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);

    std::ostringstream error;
    error << std::ifstream(root / "err").rdbuf();
    // The expression has to match the whole output, and [^\n]* cannot cross a line end, so a
    // second line or a trace would fail it.
    EXPECT_THAT(error.str(), MatchesRegex("zuvelo-drive: [^\n]*data/puzzles_zvh\\.json[^\n]*\n"));
    fs::remove_all(root);
}

}  // namespace
}  // namespace zuvelo::test
