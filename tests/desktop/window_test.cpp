// The real zuvelo program in a real window, taking real clicks and keys.

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "x_session.hpp"

namespace zuvelo::xtest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class RealWindow : public testing::Test {
protected:
    static void SetUpTestSuite() { server_ = std::make_unique<XServer>(); }
    static void TearDownTestSuite() { server_.reset(); }

    RealWindow() : documents_(fs::temp_directory_path() / ("zuvelo-window-" + std::to_string(getpid()))) {
        fs::remove_all(documents_);
    }
    ~RealWindow() override { fs::remove_all(documents_); }

    // Opens the app on its start screen, once the splash is over.
    std::unique_ptr<AppWindow> openApp(const std::vector<std::string>& environment = {}) {
        auto app = std::make_unique<AppWindow>(
            *server_, std::vector<std::string>{"--documents", documents_.string(), "--size", "480x800"},
            environment);
        app->awaitWindow(10s);
        const bool isStarted = waitFor([&] { return fs::exists(documents_ / "settings.json"); }, 10s);
        EXPECT_TRUE(isStarted);
        // The splash holds still for most of the two seconds after start-up has written the settings, so
        // only what follows it counts.
        std::this_thread::sleep_for(4s);
        awaitStill(*app);
        return app;
    }

    nlohmann::json settings() const {
        std::ifstream in(documents_ / "settings.json");
        return nlohmann::json::parse(in, nullptr, false);
    }

    // Waits until the picture has not changed for a while, and gives it.
    static Picture awaitStill(const AppWindow& app) {
        Picture now = app.grabAll();
        for (Picture next; waitFor([&] { return (next = app.grabAll()) != now; }, 400ms);) now = next;
        return now;
    }

    // Waits for the picture to differ from `before`, then for it to settle.
    static Picture awaitChange(const AppWindow& app, const Picture& before) {
        EXPECT_TRUE(waitFor([&] { return app.grabAll() != before; }, 5s)) << "the window did not change";
        return awaitStill(app);
    }

    static std::unique_ptr<XServer> server_;
    fs::path documents_;
};

std::unique_ptr<XServer> RealWindow::server_;

// The locale also decides the language, which start-up stores in the settings.
TEST_F(RealWindow, ClickOnTheSoundControlAndKeyForTheQuitPrompt) {
    const auto app = openApp({"LC_ALL=", "LC_MESSAGES=", "LANG=pt_BR.UTF-8"});
    const Picture start = app->grabAll();
    ASSERT_EQ(start.width, 480);
    ASSERT_EQ(start.height, 800);
    EXPECT_EQ(settings().value("isLanguage", ""), "pt");
    ASSERT_EQ(settings().value("isMute", true), false);

    app->click(places::settings.x, places::settings.y);
    const Picture popup = awaitChange(*app, start);
    app->click(places::sound.x, places::sound.y);
    EXPECT_TRUE(waitFor([&] { return settings().value("isMute", false); }, 5s)) << "the sound stayed on";
    const Picture muted = awaitChange(*app, popup);
    EXPECT_NE(muted.at(places::sound.x, places::sound.y), popup.at(places::sound.x, places::sound.y));

    app->click(places::popupClose.x, places::popupClose.y);
    const Picture closed = awaitChange(*app, muted);
    EXPECT_EQ(closed, start);

    // The quit prompt is drawn in the window, and the loop goes on to take the key that closes it.
    app->pressKey("Escape");
    const Picture prompt = awaitChange(*app, closed);
    app->pressKey("Escape");
    EXPECT_EQ(awaitChange(*app, prompt), start);
    EXPECT_TRUE(app->process().isRunning());
}

// A window turned wider than high lays the screen out anew, and fills all of it.
TEST_F(RealWindow, TurnsToLandscapeWhenResized) {
    const auto app = openApp();
    const Picture portrait = app->grabAll();
    app->resize(800, 480);
    const Picture landscape = awaitChange(*app, portrait);
    ASSERT_EQ(landscape.width, 800);
    ASSERT_EQ(landscape.height, 480);
    // The content area sits at the left; the space to its right is drawn, not left black.
    EXPECT_NE(landscape.at(780, 240), 0U);
    EXPECT_NE(landscape.at(780, 20), 0U);

    // The settings control is still where the layout puts it, and still answers.
    app->click(places::settings.x, places::settings.y);
    awaitChange(*app, landscape);
}

// Each frame paints only what changed since the one before; after many such frames the window still
// shows what a whole new painting of it shows.
TEST_F(RealWindow, PaintsOnlyChangesYetMatchesAWholePainting) {
    const auto app = openApp();
    Picture now = app->grabAll();
    for (const auto& [x, y] : {places::settings, places::sound, places::popupClose, places::firstTile,
                               places::firstPuzzle, places::popupClose}) {
        app->click(x, y);
        now = awaitChange(*app, now);
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < places::boardCells; ++column)
            app->click(places::firstCell.x + places::cellStep * column,
                       places::firstCell.y + places::cellStep * row);
    }
    const Picture played = awaitStill(*app);

    app->coverAndUncover();
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(awaitStill(*app), played);
}

// Minimising suspends the app, which stores the play time of the open puzzle; bringing the window
// back resumes it.
TEST_F(RealWindow, MinimisingSuspends) {
    const auto app = openApp();
    Picture now = app->grabAll();
    for (const auto& [x, y] : kRoadToBoard) {
        app->click(x, y);
        now = awaitChange(*app, now);
    }
    const auto playTime = [&]() -> int {
        for (const auto& entry : fs::directory_iterator(documents_)) {
            const std::string name = entry.path().filename();
            if (!name.starts_with("game_zvb_") || name.size() != std::string("game_zvb_0000.json").size())
                continue;
            std::ifstream in(entry.path());
            return nlohmann::json::parse(in, nullptr, false).value("playtime", -1);
        }
        return -1;
    };
    ASSERT_EQ(playTime(), 0);

    std::this_thread::sleep_for(2s);
    app->setMinimised(true);
    EXPECT_TRUE(waitFor([&] { return playTime() >= 1; }, 5s)) << "the play time was not stored";
    app->setMinimised(false);
    app->pressKey("Escape");  // Back to the list.
    awaitChange(*app, now);
}

TEST_F(RealWindow, ClosingSigintAndSigtermEndIt) {
    const std::pair<std::string, std::function<void(AppWindow&)>> ways[] = {
        {"close", [](AppWindow& app) { app.askToClose(); }},
        {"SIGINT", [](AppWindow& app) { app.process().signal(SIGINT); }},
        {"SIGTERM", [](AppWindow& app) { app.process().signal(SIGTERM); }},
    };
    for (const auto& [name, quit] : ways) {
        const auto app = openApp();
        quit(*app);
        EXPECT_EQ(app->process().awaitExit(10s), 0) << name;
    }
}

}  // namespace
}  // namespace zuvelo::xtest
