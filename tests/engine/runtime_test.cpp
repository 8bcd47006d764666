/*
 * Drives the runtime through the fake device and checks the order in which it does things. Screens
 * log their phases, to show that a replaced screen lives until the outermost event ends. Other
 * tests cover exceptions, which end one event and reach the unhandledErrors listeners, then the
 * notices of a turned display, alerts drawn by the engine or by the platform, and named globals.
 * Listeners and timers last as long as the handle returned for them, so the tests keep these in
 * variables.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/shapes.hpp"
#include "fake_device.hpp"

namespace zuvelo::test {
namespace {

using engine::KeyEvent;
using engine::KeyPhase;
using engine::Orientation;
using engine::UnhandledError;

// A screen that notes its phases in a log that outlives it, and can go on to the next screen by key.
class Noting : public engine::Scene {
public:
    // Logs its creation, then listens for keys and takes the name of a released key as the screen
    // to go to. The listener captures this, and its handle is a member, so it goes when the screen
    // does.
    Noting(engine::Runtime& runtime, std::vector<std::string>& log, std::string name)
        : log_(log), name_(std::move(name)) {
        log_.push_back(name_ + " created");
        keys_ = runtime.keys.listen([this, &runtime](const KeyEvent& key) {
            // A press sends down and up; reacting to one of them makes it a single change of
            // screen.
            if (key.phase != KeyPhase::up) return;
            runtime.scenes.gotoScene(key.name);
            // Still whole here, after it was replaced.
            log_.push_back(name_ + " handled " + key.name);
        });
    }
    ~Noting() override { log_.push_back(name_ + " destroyed"); }
    void show() override { log_.push_back(name_ + " shown"); }
    void hide() override { log_.push_back(name_ + " hidden"); }

private:
    std::vector<std::string>& log_;
    std::string name_;
    engine::Handle keys_;
};

// Outlives the screens, which write into it as they go.
struct Log {
    std::vector<std::string> log;
};

// The log is a base before Engine, so it is destroyed after the runtime, whose last screen still
// writes into it while being destroyed.
struct Screens : Log, Engine {
    Screens() {
        for (const char* name : {"a", "b", "c"}) {
            // The name is captured by value: the loop variable is gone when the screen is made,
            // but the literal it points to stays.
            runtime.scenes.add(name, [this, name] { return std::make_unique<Noting>(runtime, log, name); });
        }
    }
    void press(const std::string& key) {
        runtime.key({key, KeyPhase::down});
        runtime.key({key, KeyPhase::up});
    }
};

TEST(Scenes, AScreenReplacedInItsOwnHandlerIsDestroyedAfterIt) {
    Screens screens;
    EXPECT_EQ(screens.runtime.scenes.currentName(), "");
    screens.runtime.dispatch([&] { screens.runtime.scenes.gotoScene("a"); });
    screens.press("b");
    // The new screen is created before the old one is hidden. It starts to listen during this very
    // event but isn't called for it, or the log would hold "b handled b".
    EXPECT_EQ(screens.log, (std::vector<std::string>{"a created", "a shown", "b created", "a hidden",
                                                     "b shown", "a handled b", "a destroyed"}));
    EXPECT_EQ(screens.runtime.scenes.currentName(), "b");

    // Only the screen shown hears the next key.
    screens.log.clear();
    screens.press("c");
    EXPECT_EQ(screens.log,
              (std::vector<std::string>{"c created", "b hidden", "c shown", "b handled c", "b destroyed"}));
}

TEST(Scenes, AnEventWithinAnEventDestroysNothingEarly) {
    Screens screens;
    screens.runtime.dispatch([&] { screens.runtime.scenes.gotoScene("a"); });
    screens.runtime.dispatch([&] {
        screens.runtime.scenes.gotoScene("b");
        // The end of this inner event must not destroy the replaced screen, since the outer one is
        // still running.
        screens.runtime.dispatch([] {});
        screens.log.push_back("outer goes on");
    });
    // Entries 0 to 4 are a created, a shown, b created, a hidden and b shown.
    EXPECT_EQ(screens.log.at(5), "outer goes on");
    EXPECT_EQ(screens.log.at(6), "a destroyed");
}

TEST(Scenes, AScreenThatCannotBeMadeLeavesTheCurrentOne) {
    Screens screens;
    std::vector<UnhandledError> errors;
    engine::Handle listener =
        screens.runtime.unhandledErrors.listen([&](const UnhandledError& e) { errors.push_back(e); });
    // The factory throws before the current screen is hidden, which is why "a shown" stays the
    // last entry in the log.
    screens.runtime.scenes.add("broken",
                               []() -> std::unique_ptr<engine::Scene> { throw std::runtime_error("no"); });
    screens.runtime.dispatch([&] { screens.runtime.scenes.gotoScene("a"); });
    screens.press("broken");
    screens.press("nowhere");
    EXPECT_EQ(screens.runtime.scenes.currentName(), "a");
    ASSERT_EQ(errors.size(), 2u);
    // An unknown name is reported the same way as a factory that throws, whose error is errors[0].
    EXPECT_EQ(errors[1].message, "There is no screen nowhere");
    EXPECT_EQ(screens.log.back(), "a shown");
}

TEST(Errors, AnExceptionEndsItsEventOnlyAndIsReportedWithItsTrace) {
    Engine engine;
    std::vector<std::string> heard;
    std::vector<UnhandledError> errors;
    engine::Handle listener =
        engine.runtime.unhandledErrors.listen([&](const UnhandledError& e) { errors.push_back(e); });
    engine::Handle throwing = engine.runtime.keys.listen([&](const KeyEvent& key) {
        heard.push_back("first " + key.name);
        // The exception ends the whole event, so the second listener doesn't hear "x"; it does
        // hear "y", which is a new event.
        if (key.name == "x") throw std::runtime_error("A text is missing");
    });
    engine::Handle second =
        engine.runtime.keys.listen([&](const KeyEvent& key) { heard.push_back("second " + key.name); });
    int taps = 0;
    auto& button = engine.layer().addAt<engine::Rect>({100, 100}, engine::Size{50, 50});
    button.onTap([&] {
        ++taps;
        // Not a std::exception, so there is no message to take and the report says "Unknown
        // exception".
        throw 42;
    });
    engine::Timer timer = engine.runtime.timers.every(100ms, [&] { throw std::logic_error("in a timer"); });

    engine.runtime.key({"x", KeyPhase::up});
    engine.runtime.key({"y", KeyPhase::up});
    EXPECT_EQ(heard, (std::vector<std::string>{"first x", "first y", "second y"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "A text is missing");
    EXPECT_EQ(errors[0].trace, "the calls that threw");

    engine.tap({100, 100});
    engine.tap({100, 100});
    EXPECT_EQ(taps, 2);
    engine.wait(250ms);  // The timer goes on beating.
    // One error from the key, two from the taps and two from the timer, at 100 and 200 ms.
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[1].message, "Unknown exception");
    EXPECT_EQ(errors[4].message, "in a timer");

    // A listener that fails in turn is not told about its own failure.
    engine::Handle failing = engine.runtime.unhandledErrors.listen([](const UnhandledError&) { throw 1; });
    engine.wait(100ms);
    // The clock goes from 250 to 350 ms, so the timer beats once, at 300. The throw of the failing
    // listener adds nothing; reported, it would make seven.
    EXPECT_EQ(errors.size(), 6u);
}

TEST(Display, ATurnSendsTheOrientationThenTheResize) {
    Engine engine;
    std::vector<std::string> heard;
    engine::Handle orientation = engine.runtime.orientationEvents.listen([&](std::optional<Orientation> o) {
        // Notes the width along with the name, to prove that the viewport has already turned when
        // the orientation is announced.
        heard.push_back(std::string(engine::nameOf(*o)) + " " +
                        std::to_string(static_cast<int>(engine.runtime.viewport().size.width)));
    });
    engine::Handle resize = engine.runtime.resizeEvents.listen([&] { heard.push_back("resize"); });
    engine.device.screen = {{800, 480}, {}, Orientation::landscapeLeft};
    engine.runtime.displayChanged();
    EXPECT_EQ(heard, (std::vector<std::string>{"landscapeLeft 800", "resize"}));
}

TEST(Alerts, ADrawnAlertTakesTheButtonsAndTheKeys) {
    Engine engine;
    std::vector<int> pressed;
    std::vector<std::string> keys;
    engine::Handle listener =
        engine.runtime.keys.listen([&](const KeyEvent& key) { keys.push_back(key.name); });
    int behind = 0;
    // Covers the whole screen, so a tap that gets past the alert is counted wherever it lands.
    engine.layer().addAt<engine::Rect>({240, 400}, engine::Size{480, 800}).onTap([&] { ++behind; });
    const auto open = [&] {
        // Buttons are numbered from 1: "No" gives 1 and "Yes" gives 2.
        engine.runtime.showAlert(
            {"Leaving?", "Really?", {"No", "Yes"}, [&](int button) { pressed.push_back(button); }});
    };
    // Paints a new frame and looks for the text in it. It throws if the text is missing, which the
    // test also uses to show that the alert is closed.
    const auto boxOf = [&](const std::string& text) {
        for (const Painted& painted : engine.paint()) {
            if (painted.content == text) return painted.box;
        }
        throw std::runtime_error(text + " is not drawn");
    };

    open();
    engine.tap(boxOf("Yes").center());
    EXPECT_EQ(pressed, std::vector<int>{2});
    EXPECT_THROW(boxOf("Yes"), std::runtime_error);

    open();
    const engine::Point no = boxOf("No").center();
    // Neither closes the alert nor reaches what is behind; the tap on "No" below still finds its
    // button.
    engine.tap({no.x, no.y - 200});  // Beside the buttons, on the shade.
    engine.runtime.key({"menu", KeyPhase::up});
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(behind, 0);
    engine.tap(no);
    EXPECT_EQ(pressed, (std::vector<int>{2, 1}));

    open();
    engine.runtime.key({"back", KeyPhase::down});
    engine.runtime.key({"back", KeyPhase::up});  // Dismisses it without a button.
    EXPECT_THROW(boxOf("No"), std::runtime_error);
    EXPECT_EQ(pressed.size(), 2u);
    engine.runtime.key({"menu", KeyPhase::up});
    // The first "menu" and both phases of "back" went to the alert; this is the one sent after it
    // closed.
    EXPECT_EQ(keys, std::vector<std::string>{"menu"});

    // A platform with alerts of its own shows them itself.
    engine.device.hasNativeAlerts = true;
    // The device returns true for the alert, which tells the runtime to draw none.
    open();
    EXPECT_EQ(engine.device.alerts.size(), 1u);
    EXPECT_THROW(boxOf("No"), std::runtime_error);
}

TEST(Globals, ANameStandsWhileItsHandleIsKept) {
    engine::Globals globals;
    engine::Handle timer = globals.define("splashTimer", "timer");
    {
        engine::Handle check = globals.define("checkConnection", "function");
        ASSERT_EQ(globals.entries().size(), 2u);
        // Entries keep the order of their definition; sorted by name, this one would come first.
        EXPECT_EQ(globals.entries()[1].name, "checkConnection");
        EXPECT_EQ(globals.entries()[1].value, "function");
    }
    ASSERT_EQ(globals.entries().size(), 1u);
    EXPECT_EQ(globals.entries()[0].name, "splashTimer");
    // Assigning an empty handle lets go of the old one, which removes the name just as the end of
    // the scope did above.
    timer = {};
    EXPECT_TRUE(globals.entries().empty());
}

}  // namespace
}  // namespace zuvelo::test
