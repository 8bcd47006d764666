// What the app does on its own, whatever screen is up: the quit prompt, the error reports and the leak
// monitor.

#include <stdexcept>

#include <gmock/gmock.h>

#include "core/records.hpp"

namespace zuvelo::test {
namespace {

using Change = MemoryDocuments::Change;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// Sends a single phase, so that a test can tell the press of a key from its release.
void press(Player& player, const std::string& key, engine::KeyPhase phase) {
    player.app().runtime().key({key, phase});
}

// Takes the alerts out of the event queue, so each call returns only those raised since the call
// before.
std::vector<Json> alerts(Player& player) {
    return player.takeEvents("alert");
}

TEST(QuitPrompt, ABackReleaseOnTheStartScreenOffersToQuit) {
    Player player;
    player.start();
    player.app().key("back");
    // The labels stand against the order of their numbers: the first button carries POPUP_BTN2 and
    // the second POPUP_BTN1.
    const Json prompt{
        {"kind", "alert"},
        {"title", player.services().str("POPUP_CLOSE_HD")},
        {"message", player.services().str("POPUP_TXT")},
        {"buttons", {player.services().str("POPUP_BTN2"), player.services().str("POPUP_BTN1")}}};
    EXPECT_THAT(alerts(player), ElementsAre(prompt));

    // Buttons are counted from 1. The first closes the prompt and stays on the start screen, the
    // second quits.
    ASSERT_TRUE(player.app().pressAlertButton(1));
    EXPECT_EQ(player.scene(), "scene.start");
    EXPECT_THAT(player.takeEvents("exit"), IsEmpty());

    // The prompt comes up again after it was dismissed, and escape brings the same one as back.
    player.app().key("escape");
    EXPECT_THAT(alerts(player), ElementsAre(prompt));
    ASSERT_TRUE(player.app().pressAlertButton(2));
    EXPECT_THAT(player.takeEvents("exit"), SizeIs(1));

    // The key handler and the error listener are gone.
    player.app().key("back");
    // The exception does not leave dispatch() even now that no listener is there to record it.
    player.app().runtime().dispatch([] { throw std::runtime_error("after the quit"); });
    EXPECT_THAT(alerts(player), IsEmpty());
    EXPECT_THAT(events(player, "error"), IsEmpty());
}

TEST(QuitPrompt, OnlyTheReleaseOfBackOrEscapeOffersIt) {
    Player player;
    player.start();
    press(player, "back", engine::KeyPhase::down);
    press(player, "escape", engine::KeyPhase::down);
    player.app().key("menu");
    player.app().key("0");
    EXPECT_THAT(alerts(player), IsEmpty());
    // The earlier presses raised nothing, so this one alert belongs to the release alone.
    press(player, "back", engine::KeyPhase::up);
    EXPECT_THAT(alerts(player), SizeIs(1));
}

TEST(QuitPrompt, ItIsOfferedDuringTheSplashButNotOnTheList) {
    Player player;
    player.launch();
    // 500 ms lies inside the splash, which shows from 200 ms until the start screen opens at 2000
    // ms.
    player.wait(500ms);
    player.app().key("back");
    EXPECT_THAT(alerts(player), SizeIs(1));
    player.app().pressAlertButton(1);

    // Brings the clock to 2.5 s, past the end of the splash, so that the list can be opened.
    player.wait(2s);
    player.openList("zvb");
    player.app().key("back");
    player.settle();
    // On the list the same key leads back to the start screen instead, and that one release must
    // not raise the prompt there as well.
    EXPECT_EQ(player.scene(), "scene.start");
    EXPECT_THAT(alerts(player), IsEmpty());
    player.app().key("back");
    EXPECT_THAT(alerts(player), SizeIs(1));
}

TEST(Errors, AnErrorInAHandlerIsRecordedWithItsTraceAndPostedWhileTheAppGoesOn) {
    Player player;
    player.start();
    engine::Runtime& runtime = player.app().runtime();
    // The handle is kept for the whole test, since a registration lasts only as long as its
    // handle.
    const engine::Handle listener = runtime.keys.listen([](const engine::KeyEvent& key) {
        // Throwing on the release alone makes one key() call yield one error.
        if (key.name == "menu" && key.phase == engine::KeyPhase::up)
            throw std::runtime_error("Broken key 'menu'?");
    });
    engine::Timer timer = runtime.timers.after(100ms, [] { throw std::logic_error("Broken timer"); });

    player.app().key("menu");
    player.wait(100ms);
    const std::vector<Json> errors = events(player, "error");
    ASSERT_THAT(errors, SizeIs(2));
    // Each error is posted by itself and at once, hence two posts for two errors.
    const std::vector<Json> posted = player.takeEvents("post");
    ASSERT_THAT(posted, SizeIs(2));
    // The second post carries the whole buffer, with the first error.
    const Json lastBody = Json::parse(posted.back().at("body").get<std::string>());

    // The record holds double quotes for single ones and no question mark: "Broken key 'menu'?"
    // begins as Broken key "menu", followed by a space and the trace.
    for (const char* message : {"Broken key \"menu\" ", "Broken timer "}) {
        SCOPED_TRACE(message);
        const auto error = std::find_if(errors.begin(), errors.end(), [&](const Json& record) {
            return record.at("value").get<std::string>().starts_with(message);
        });
        ASSERT_NE(error, errors.end());
        // The trace names the functions on the way to the throw.
        const std::string trace = error->at("value").get<std::string>().substr(std::string(message).size());
        EXPECT_THAT(trace, testing::HasSubstr("zuvelo::"));
        EXPECT_THAT(lastBody.at("times"), testing::Contains(*error));
    }
    // Nobody is told but the collector.
    EXPECT_THAT(player.app().platform.console, IsEmpty());
    EXPECT_THAT(alerts(player), IsEmpty());

    // The listener and the timer both threw, yet a screen can still be opened.
    player.openList("zvb");
    EXPECT_EQ(player.scene(), "scene.menu");
}

TEST(Errors, TheListenerNeitherThrowsNorRecursesWhateverTheMessageAndTheDisk) {
    struct Case {
        std::string message;
        bool isDiskFull;
    };
    // Neither \xff nor a lone \x80 is valid UTF-8, and \xc3 lacks the byte that should follow it.
    // The JSON library refuses to dump such text by default, so the message must be made encodable
    // before it is stored.
    const std::string bytes = "bad \xff\xfe\xc3 bytes and '?' " + std::string(100'000, '\x80');
    for (const Case& c : {Case{bytes, false}, Case{bytes, true}, Case{"plain", true}}) {
        SCOPED_TRACE(c.isDiskFull ? "full disk" : "disk with room");
        Player player;
        player.start();
        // Set only after start(), so that the start itself still finds a disk that accepts its
        // files.
        if (c.isDiskFull) player.documents.allows = [](Change, const std::string&) { return false; };
        // Discards the events of the start, so the counts below concern this one error.
        player.app().takeEvents();

        player.app().runtime().dispatch([&] { throw std::runtime_error(c.message); });
        const std::vector<Json> reported = player.takeEvents("error");
        ASSERT_THAT(reported, SizeIs(1));
        // The error event keeps the message byte for byte, unlike the stored record.
        EXPECT_EQ(reported[0].at("message"), c.message);
        // The post goes out even if the buffer file could not be written.
        EXPECT_THAT(player.takeEvents("post"), SizeIs(1));
        EXPECT_THAT(events(player, "error"), SizeIs(c.isDiskFull ? 0 : 1));

        // A failure inside the reporting would itself show up as a further error event by now.
        player.wait(31s);
        EXPECT_THAT(player.takeEvents("error"), IsEmpty());
        player.openList("zvb");
        EXPECT_EQ(player.scene(), "scene.menu");
    }
}

TEST(Errors, TheSimulatorAndTheTestModeAlsoPrintThem) {
    for (const bool isSimulator : {true, false}) {
        Player player(isSimulator ? "simulator" : "desktop");
        // Each round turns on just one of the two conditions, which shows that either is enough to
        // print.
        player.config.isTestMode = !isSimulator;
        player.start();
        player.app().runtime().dispatch([] { throw std::runtime_error("printed"); });
        EXPECT_THAT(player.app().platform.console, ElementsAre(StartsWith("printed "))) << isSimulator;
    }
}

// The buffer files stay, since the collector refuses them.
void startRefused(Player& player) {
    player.start();
    player.app().platform.network = headless::NetworkMode::refusing;
}

TEST(LeakMonitor, TheAppsOwnGlobalsAreNeverReported) {
    Player player;
    startRefused(player);
    std::vector<std::string> names;
    for (const auto& global : player.app().runtime().globals.entries()) names.push_back(global.name);
    EXPECT_THAT(names, testing::UnorderedElementsAre(
                           "debug_table", "debug_system", "debug_scene", "debug_other", "checkConnection",
                           "checkButtonAvailable", "orientationChange", "puzzleOrderZV3IR", "puzzleOrderZVB",
                           "puzzleOrderZVH", "puzzleOrderZVKAK", "puzzleOrderZVNET", "puzzleOrderZVTAT"));
    // This name is not among the globals that the app defines, yet the monitor has to know it as
    // one of its own.
    const engine::Handle reserved = player.app().runtime().globals.define("puzzleOrderZVS", "nothing");
    // Covers two passes of the monitor, the ones 298 s and 598 s after start().
    player.wait(600s);
    EXPECT_THAT(events(player, "leak"), IsEmpty());
}

TEST(LeakMonitor, AStrayGlobalIsReportedOnEveryPassForAsLongAsItLasts) {
    Player player;
    startRefused(player);
    // An optional, so that reset() can remove the global in the middle of the test.
    std::optional<engine::Handle> stray = player.app().runtime().globals.define("strayGlobal", "42");

    // The first pass comes 298 s after start(), so one millisecond earlier nothing may be
    // recorded. That fits a pass every 300 s counted from the launch, with the 2 s of the splash
    // already gone.
    player.wait(297'999ms);
    EXPECT_THAT(events(player, "leak"), IsEmpty());
    player.wait(1ms);
    EXPECT_THAT(events(player, "leak"), SizeIs(1));
    player.wait(300s);
    const std::vector<Json> leaks = events(player, "leak");
    ASSERT_THAT(leaks, SizeIs(2));
    // The value joins the global's name and its content with a hyphen.
    EXPECT_EQ(leaks[0].at("value"), "strayGlobal-42");

    stray.reset();
    player.wait(300s);
    // Another pass has gone by without a new record; the two old ones are still in the buffer
    // because the collector refused them.
    EXPECT_THAT(events(player, "leak"), SizeIs(2));
}

}  // namespace
}  // namespace zuvelo::test
