// Random hands on every build: nothing may throw, and afterwards the app must still be playable.

#include <random>
#include <set>

#include <gmock/gmock.h>

#include "support/player.hpp"

namespace zuvelo::test {
namespace {

using engine::SystemEvent;
using engine::TouchPhase;

constexpr int kActionsPerBuild = 17'000;  // Over 100,000 on the six builds.
constexpr int kFingers = 3;

class RandomHands {
public:
    explicit RandomHands(Player& player) : player_(player) {}

    void act() {
        drive::Harness& app = player_.app();
        const int dice = below(1000);
        if (dice < 400) {
            app.tap(somewhere());
        } else if (dice < 700) {
            const TouchPhase phase =
                oneOf({TouchPhase::began, TouchPhase::moved, TouchPhase::ended, TouchPhase::cancelled});
            const int finger = below(kFingers);
            app.touch(phase, somewhere(), finger);
        } else if (dice < 920) {
            player_.wait(oneOf({1ms, 16ms, 100ms, 200ms, 200ms, 1300ms, 6000ms}));
        } else if (dice < 940) {
            app.key(oneOf({"back", "escape", "menu", "[", "0", "3", "9"}));
        } else if (dice < 950) {
            app.runtime().wheel(somewhere(), oneOf({-300, 40, 900}));
        } else if (dice < 960) {
            app.turn(static_cast<engine::Orientation>(below(6)));
        } else if (dice < 975) {
            app.system(oneOf({SystemEvent::suspend, SystemEvent::resume, SystemEvent::resume}));
        } else if (dice < 985) {
            below(2) == 0 ? app.adRewarded() : app.adClosed();
        } else if (dice < 990) {
            app.pressAlertButton(1 + below(2));  // A native alert waits for this; a drawn one is tapped too.
        } else if (dice < 998) {
            app.platform.network = static_cast<headless::NetworkMode>(below(4));
        } else {
            solveSomething();
        }
    }

private:
    int below(int count) { return static_cast<int>(random_() % count); }

    template <typename T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[below(static_cast<int>(choices.size()))];
    }

    // Half of the touches aim at a button that was there a moment ago; most buttons are too small for chance.
    Point somewhere() {
        if (below(8) == 0) {
            buttons_.clear();
            for (const ScreenObject& object : player_.app().look()) {
                if (object.content.starts_with("images/btn_")) buttons_.push_back(object.box.center());
            }
        }
        if (!buttons_.empty() && below(2) == 0) return buttons_[below(static_cast<int>(buttons_.size()))];
        const engine::Size screen = player_.app().runtime().viewport().size;
        return {screen.width * below(1000) / 1000, screen.height * below(1000) / 1000};
    }

    // Chance alone never gets as far as the solved popup.
    void solveSomething() {
        const auto& types = player_.services().puzzleTypes;
        player_.openPuzzle(types[below(static_cast<int>(types.size()))].code, 1);
        if (player_.hasFile(player_.saveName())) player_.solve();
    }

    Player& player_;
    std::mt19937 random_{20261226};
    std::vector<Point> buttons_;
};

class Monkey : public testing::TestWithParam<std::string> {};

TEST_P(Monkey, BreaksNothing) {
    Player player(GetParam());
    player.device.hasNativeAlerts = GetParam() != "desktop" && GetParam() != "browser";
    player.start();
    RandomHands hands(player);
    std::set<std::string> scenes;
    int exits = 0;
    for (int action = 0; action < kActionsPerBuild; ++action) {
        hands.act();
        scenes.insert(player.scene());
        ASSERT_THAT(player.takeEvents("error"), testing::IsEmpty()) << "action " << action;
        // The player said yes to quitting: the app starts again on the files it left.
        if (!player.takeEvents("exit").empty()) {
            ++exits;
            player.start();
        }
        player.app().takeEvents();
    }
    EXPECT_EQ(scenes.size(), 8U) << "the start screen, the list and six puzzle screens";
    EXPECT_GT(exits, 0);
    EXPECT_THAT(player.documents.damaged, testing::IsEmpty());

    for (int finger = 0; finger < kFingers; ++finger) player.app().touch(TouchPhase::ended, {-1, -1}, finger);
    player.app().system(SystemEvent::resume);
    player.openPuzzle("zvkak", 2);
    player.app().key("back");  // This closes a drawn alert, if one is still up.
    player.openPuzzle("zvkak", 2);
    if (player.seesLabel("BTN_RESUME")) player.tapLabel("BTN_RESUME");
    player.settle();
    player.solve();
    player.settle();
    EXPECT_TRUE(player.seesLabel("POPUP_SOLVED_HD"));
}

INSTANTIATE_TEST_SUITE_P(Builds, Monkey,
                         testing::Values("desktop", "simulator", "browser", "google", "apple", "amazon"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace zuvelo::test
