/*
 * Runs timers, transitions and signal listeners against the clock of a fake device and compares
 * exact times, values and call orders. Engine::wait carries the clock forward, and callbacks note
 * what fired in local variables. The three kinds of work hang on a handle held by the caller:
 * assigning an empty one ends the work, so the tests keep handles in variables for as long as it
 * is wanted. An empty nextWake() shows that nothing is left to run.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/shapes.hpp"
#include "engine/timer_table.hpp"
#include "fake_device.hpp"

namespace zuvelo::test {
namespace {

using engine::Millis;
using engine::Timer;

TEST(Timers, FireAtTheirTimeUntilTheirHandleIsDropped) {
    Engine engine;
    std::vector<std::pair<std::string, Millis>> fired;
    // The returned callback copies name, since the parameter is gone by the time a timer fires.
    const auto note = [&](const char* name) {
        return [&, name] { fired.emplace_back(name, engine.device.now()); };
    };
    Timer once = engine.runtime.timers.after(250ms, note("once"));
    Timer every = engine.runtime.timers.every(100ms, note("every"));
    Timer dropped = engine.runtime.timers.after(50ms, note("dropped"));
    dropped = {};
    // Declared before its callback, which refers to it and empties it during its own first run. A
    // beat at 240ms must therefore be missing from the list.
    Timer selfCancelling;
    selfCancelling = engine.runtime.timers.every(120ms, [&] {
        fired.emplace_back("self", engine.device.now());
        selfCancelling = {};
    });

    engine.wait(350ms);
    EXPECT_EQ(fired,
              (std::vector<std::pair<std::string, Millis>>{
                  {"every", 100ms}, {"self", 120ms}, {"every", 200ms}, {"once", 250ms}, {"every", 300ms}}));
    EXPECT_FALSE(once.isPending());
    EXPECT_TRUE(every.isPending());
    every = {};
    engine.wait(1s);
    EXPECT_EQ(fired.size(), 5u);
    EXPECT_FALSE(engine.runtime.nextWake());
}

TEST(Timers, APauseKeepsTheRemainingTime) {
    Engine engine;
    int onceFired = 0;
    std::vector<Millis> beats;
    Timer once = engine.runtime.timers.after(1000ms, [&] { ++onceFired; });
    Timer every = engine.runtime.timers.every(300ms, [&] { beats.push_back(engine.device.now()); });
    engine.wait(400ms);
    // At 400ms, once has 600ms left and every has 200ms.
    once.setPaused(true);
    every.setPaused(true);
    once.setPaused(true);  // Pausing twice changes nothing.
    engine.wait(5s);
    EXPECT_EQ(beats, std::vector<Millis>{300ms});
    // The clock stands at 5400ms now. With the remainders kept, every beats at 5600ms and 5900ms,
    // and once is due at 6000ms, 1ms after the next wait ends.
    once.setPaused(false);
    every.setPaused(false);
    engine.wait(599ms);
    EXPECT_EQ(onceFired, 0);
    EXPECT_EQ(beats, (std::vector<Millis>{300ms, 5600ms, 5900ms}));
    engine.wait(1ms);
    EXPECT_EQ(onceFired, 1);
    EXPECT_FALSE(once.isPending());
}

TEST(Timers, AScreensTableHoldsStillWhileSuspendedAndKeepsItsOwnPauses) {
    Engine engine;
    engine::TimerTable table(engine.runtime.timers);
    std::vector<std::string> fired;
    table.every("clock", 1s, [&] { fired.push_back("clock"); });
    table.after("poll", 500ms, [&] { fired.push_back("first poll"); });
    table.after("poll", 700ms, [&] { fired.push_back("second poll"); });  // Takes the first one's place.
    table.setPaused("clock", true);

    table.setSuspended(true);
    table.after("late", 100ms, [&] { fired.push_back("late"); });  // Made while suspended.
    engine.wait(10s);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(table.isPending("poll"));

    table.setSuspended(false);
    // Counted from the end of the suspension, late is due after 100ms and the second poll after
    // 700ms, so late comes first although it was made last.
    engine.wait(1500ms);
    // The clock was paused on its own before, and the end of the suspension does not end that.
    EXPECT_EQ(fired, (std::vector<std::string>{"late", "second poll"}));
    EXPECT_FALSE(table.isPending("poll"));
    table.setPaused("clock", false);
    // The clock was paused before any time had passed for it, so it needs its whole second.
    engine.wait(1s);
    EXPECT_EQ(fired.back(), "clock");
    table.cancel("clock");
    engine.wait(5s);
    EXPECT_EQ(fired.size(), 3u);
}

TEST(Transitions, FadeAndSlideFromWhereTheNodeIsOnceTheDelayIsOver) {
    Engine engine;
    auto& rect = engine.layer().addAt<engine::Rect>({0, 100}, engine::Size{10, 10});
    int completed = 0;
    engine::Handle fade = engine.runtime.transitions.fade(
        rect, 0, {.duration = 200ms, .delay = 100ms, .onComplete = [&] { ++completed; }});
    // Nothing reads this handle, but it has to live on, as dropping it would stop the slide.
    engine::Handle slide = engine.runtime.transitions.slide(rect, 300, {.duration = 100ms});
    rect.setAlpha(0.8);  // Before the fade begins.

    engine.wait(50ms);
    EXPECT_DOUBLE_EQ(rect.position().y, 200);
    EXPECT_DOUBLE_EQ(rect.alpha(), 0.8);
    // At 200ms the fade has run for 100ms of its 200ms. It started from the 0.8 set during its
    // delay, so half of the way to 0 is 0.4.
    engine.wait(150ms);
    EXPECT_DOUBLE_EQ(rect.position().y, 300);
    EXPECT_DOUBLE_EQ(rect.alpha(), 0.4);
    EXPECT_EQ(completed, 0);
    engine.wait(100ms);
    EXPECT_DOUBLE_EQ(rect.alpha(), 0);
    EXPECT_EQ(completed, 1);
    engine.wait(1s);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(engine.runtime.nextWake());

    // Dropping the handle stops it where it is, without completing it.
    fade = engine.runtime.transitions.fade(rect, 1, {.duration = 100ms, .onComplete = [&] { ++completed; }});
    engine.wait(50ms);
    fade = {};
    engine.wait(1s);
    EXPECT_DOUBLE_EQ(rect.alpha(), 0.5);
    EXPECT_EQ(completed, 1);
}

TEST(Listeners, AreCalledInTheOrderOfTheirRegistration) {
    engine::Signal<int> signal;
    std::vector<std::string> heard;
    engine::Handle later;
    bool isLaterListening = false;
    // The exchange lets only the first event register later. Without it, the second event would
    // put a new registration in its place.
    engine::Handle first = signal.listen([&](int value) {
        heard.push_back("first " + std::to_string(value));
        if (!std::exchange(isLaterListening, true))
            later = signal.listen([&](int v) { heard.push_back("later " + std::to_string(v)); });
    });
    engine::Handle second =
        signal.listen([&](int value) { heard.push_back("second " + std::to_string(value)); });
    engine::Handle third =
        signal.listen([&](int value) { heard.push_back("third " + std::to_string(value)); });
    signal.emit(1);
    second = {};
    signal.emit(2);
    // One made during an event hears the next one, after those made before it.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"first 1", "second 1", "third 1", "first 2", "third 2", "later 2"}));
}

}  // namespace
}  // namespace zuvelo::test
