/*
 * Sends touches into the runtime by finger number, phase and position and checks which node hears
 * them. tap() gives a began and an ended, and tests that need moves or several fingers call
 * runtime.touch themselves. The node hit by a began gets the rest of that touch, wherever the
 * finger goes. Phases records what one node heard, while the Square and TapSquare screens write to
 * a shared log that shows what happens when a touch changes the screen halfway.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/shapes.hpp"
#include "fake_device.hpp"

namespace zuvelo::test {
namespace {

using engine::Group;
using engine::Node;
using engine::Rect;
using engine::Size;
using engine::TouchEvent;
using engine::TouchPhase;

// Notes the phases of the touches that a node gets.
struct Phases {
    // The callback holds a pointer to this object, so it must stay at its address while the node
    // can still call it.
    void listenOn(Node& node) {
        node.onTouch([this](const TouchEvent& event) { seen.push_back(event.phase); });
    }
    std::vector<TouchPhase> seen;
};

const std::vector<TouchPhase> kWhole{TouchPhase::began, TouchPhase::moved, TouchPhase::ended};

// Two squares side by side, around (100, 100) and (300, 100).
struct TwoSquares : Engine {
    // Positions are centres: left spans x from 50 to 150 and right from 250 to 350. The layer
    // belongs to the Engine base, which is complete before this body runs.
    TwoSquares() {
        left.listenOn(layer().addAt<Rect>({100, 100}, Size{100, 100}));
        right.listenOn(layer().addAt<Rect>({300, 100}, Size{100, 100}));
    }
    Phases left;
    Phases right;
};

TEST(Touch, HitsTheTopmostListenerThatShows) {
    struct Case {
        const char* what;
        double coverAlpha;
        double coverGroupAlpha;
        bool coverListens;
        bool coverTouchable;
        bool coverTakes;
    };
    const Case cases[] = {
        {"a cover that shows", 1, 1, true, true, true},
        {"a cover at alpha 0.01", 0.01, 1, true, true, true},
        {"a cover at alpha 0", 0, 1, true, true, false},
        {"a cover in a group at alpha 0", 1, 0, true, true, false},
        {"a cover that is not touchable", 1, 1, true, false, false},
        {"a cover without a listener", 1, 1, false, true, false},
    };
    for (const Case& c : cases) {
        Engine engine;
        int belowTaps = 0;
        int coverTaps = 0;
        engine.layer().addAt<Rect>({100, 100}, Size{80, 80}).onTap([&] { ++belowTaps; });
        // Added after the square below, so the group and its cover lie on top. The cover spans 80
        // to 120 and the square 60 to 140, which leaves (130, 130) to the square alone.
        auto& group = engine.layer().add<Group>();
        group.setAlpha(c.coverGroupAlpha);
        auto& cover = group.addAt<Rect>({100, 100}, Size{40, 40});
        cover.setAlpha(c.coverAlpha);
        cover.setTouchable(c.coverTouchable);
        if (c.coverListens) cover.onTap([&] { ++coverTaps; });

        engine.tap({100, 100});
        EXPECT_EQ(coverTaps, c.coverTakes ? 1 : 0) << c.what;
        EXPECT_EQ(belowTaps, c.coverTakes ? 0 : 1) << c.what;
        engine.tap({130, 130});  // Beside the cover.
        EXPECT_EQ(belowTaps, c.coverTakes ? 1 : 2) << c.what;
        engine.tap({300, 300});  // On nothing.
        EXPECT_EQ(belowTaps + coverTaps, 2) << c.what;
    }
}

TEST(Touch, AGroupThatListensTakesTouchesOnItsChildren) {
    Engine engine;
    Phases phases;
    auto& group = engine.layer().addAt<Group>({50, 50});
    group.setScale(2);
    // Scaled by 2 from the group's place, the child's centre lands at 50 + 2 * 50 = 150, and its
    // half width of 10 becomes 20.
    group.addAt<Rect>({50, 50}, Size{20, 20});
    phases.listenOn(group);

    engine.tap({80, 80});  // Just outside the child, which lies from 130 to 170.
    EXPECT_TRUE(phases.seen.empty());
    engine.tap({165, 135});
    EXPECT_EQ(phases.seen, (std::vector{TouchPhase::began, TouchPhase::ended}));
}

TEST(Touch, AllPhasesGoToWhereTheTouchBegan) {
    TwoSquares engine;
    const Phases& left = engine.left;
    const Phases& right = engine.right;

    engine.runtime.touch(0, TouchPhase::began, {100, 100});
    // Over the right square by now, but the left one got the began and so gets the rest.
    engine.runtime.touch(0, TouchPhase::moved, {300, 100});
    engine.runtime.touch(0, TouchPhase::ended, {300, 100});
    EXPECT_EQ(left.seen, kWhole);
    EXPECT_TRUE(right.seen.empty());

    // A touch that began on nothing belongs to nobody.
    engine.runtime.touch(0, TouchPhase::began, {100, 400});
    engine.runtime.touch(0, TouchPhase::moved, {300, 100});
    engine.runtime.touch(0, TouchPhase::ended, {300, 100});
    EXPECT_TRUE(right.seen.empty());
}

TEST(Touch, SeveralFingersAtOnceOnlyOnceMultitouchIsOn) {
    for (const bool isMultitouch : {false, true}) {
        TwoSquares engine;
        if (isMultitouch) engine.runtime.touches.activateMultitouch();
        const Phases& left = engine.left;
        const Phases& right = engine.right;

        engine.runtime.touch(1, TouchPhase::began, {100, 100});
        // Without multitouch, this finger is ignored for its whole course, as finger 1 is still
        // down. Lifting it first must not end the touch of finger 1 either.
        engine.runtime.touch(2, TouchPhase::began, {300, 100});
        engine.runtime.touch(1, TouchPhase::moved, {110, 100});
        engine.runtime.touch(2, TouchPhase::moved, {310, 100});
        engine.runtime.touch(2, TouchPhase::ended, {310, 100});
        engine.runtime.touch(1, TouchPhase::ended, {110, 100});
        EXPECT_EQ(left.seen, kWhole);
        EXPECT_EQ(right.seen, isMultitouch ? kWhole : std::vector<TouchPhase>{});
    }
}

TEST(Touch, TapsAreReleasesNearWhereTheyBegan) {
    Engine engine;
    int taps = 0;
    engine.layer().addAt<Rect>({100, 100}, Size{100, 100}).onTap([&] { ++taps; });

    // Two quick taps are two taps, at the same moment as well.
    engine.tap({100, 100});
    engine.tap({100, 100});
    EXPECT_EQ(taps, 2);

    // The square ends at x = 150. The release at 152 lies off it, but only 7 from the start, while
    // the one at 300 further down is 200 away and no tap.
    engine.runtime.touch(0, TouchPhase::began, {145, 100});
    engine.runtime.touch(0, TouchPhase::ended, {152, 100});  // Off the node, but within reach of its start.
    EXPECT_EQ(taps, 3);

    engine.runtime.touch(0, TouchPhase::began, {100, 100});
    engine.runtime.touch(0, TouchPhase::moved, {300, 100});
    engine.runtime.touch(0, TouchPhase::ended, {300, 100});
    EXPECT_EQ(taps, 3);

    engine.runtime.touch(0, TouchPhase::began, {100, 100});
    engine.runtime.touch(0, TouchPhase::cancelled, {100, 100});
    EXPECT_EQ(taps, 3);
}

TEST(Touch, ATouchThatHidItsNodeEndsLost) {
    Engine engine;
    engine.runtime.touches.activateMultitouch();
    Phases phases;
    auto& button = engine.layer().addAt<Rect>({100, 100}, Size{100, 100});
    phases.listenOn(button);
    auto& cover = engine.layer().addAt<Rect>({100, 100}, Size{100, 100});
    cover.swallowTouches();
    // At alpha 0 the cover lets touches through, so the button gets the began.
    cover.setAlpha(0);

    engine.runtime.touch(1, TouchPhase::began, {100, 100});
    cover.setAlpha(0.5);  // Another finger opened a popup over it.
    // The button hears this release as lost, since a touch at that place would now hit the cover.
    engine.runtime.touch(1, TouchPhase::ended, {100, 100});
    EXPECT_EQ(phases.seen.back(), TouchPhase::lost);

    cover.setAlpha(0);
    engine.runtime.touch(1, TouchPhase::began, {100, 100});
    button.setAlpha(0);
    engine.runtime.touch(1, TouchPhase::ended, {100, 100});
    EXPECT_EQ(phases.seen.back(), TouchPhase::lost);
}

// A screen with one square in the middle. It notes what reached it, in a log that outlives it.
class Square : public engine::Scene {
public:
    // runtime and log are kept by reference and must outlive the screen. An empty next keeps the
    // screen open after a touch.
    Square(engine::Runtime& runtime, std::vector<std::string>& log, std::string name, std::string next)
        : runtime_(runtime), log_(log), name_(std::move(name)), next_(std::move(next)) {
        auto& square = addAt<Rect>({240, 400}, Size{200, 200});
        square.onTouch([this](const TouchEvent& event) {
            log_.push_back(name_ + (event.phase == TouchPhase::began ? " began" : " other"));
            // Changes the screen while the finger is still down, so moved and ended arrive when
            // the next one is already open.
            if (event.phase == TouchPhase::began && !next_.empty()) runtime_.scenes.gotoScene(next_);
        });
    }
    // Puts the screen's end in the same log as its touches, which shows their order.
    ~Square() override { log_.push_back(name_ + " destroyed"); }

private:
    engine::Runtime& runtime_;
    std::vector<std::string>& log_;
    std::string name_;
    std::string next_;
};

// Like Square, but it changes the screen on the release. The callback copies name and next, since
// these parameters need not live longer than the constructor call.
class TapSquare : public engine::Scene {
public:
    TapSquare(engine::Runtime& runtime, std::vector<std::string>& log, const std::string& name,
              const std::string& next) {
        addAt<Rect>({240, 400}, Size{200, 200}).onTap([&runtime, &log, name, next] {
            log.push_back(name + " tapped");
            if (!next.empty()) runtime.scenes.gotoScene(next);
        });
    }
};

// Both screens of a pair have their square in the same place. If a touch were looked up anew at
// each phase, the second screen's square would hear the moved and ended at (245, 400), and the log
// would hold "second other".
TEST(Touch, TheEndOfATouchNeverReachesAScreenThatItOpened) {
    std::vector<std::string> log;  // Outlives the screens.
    Engine engine;
    engine.runtime.scenes.add(
        "first", [&] { return std::make_unique<Square>(engine.runtime, log, "first", "second"); });
    engine.runtime.scenes.add("second",
                              [&] { return std::make_unique<Square>(engine.runtime, log, "second", ""); });
    engine.runtime.scenes.add(
        "tapped", [&] { return std::make_unique<TapSquare>(engine.runtime, log, "tapped", "tap2"); });
    engine.runtime.scenes.add("tap2",
                              [&] { return std::make_unique<TapSquare>(engine.runtime, log, "tap2", ""); });

    engine.runtime.dispatch([&] { engine.runtime.scenes.gotoScene("first"); });
    engine.runtime.touch(0, TouchPhase::began, {240, 400});
    engine.runtime.touch(0, TouchPhase::moved, {245, 400});
    engine.runtime.touch(0, TouchPhase::ended, {245, 400});
    EXPECT_EQ(log, (std::vector<std::string>{"first began", "first destroyed"}));
    EXPECT_EQ(engine.runtime.scenes.currentName(), "second");

    log.clear();
    engine.runtime.dispatch([&] { engine.runtime.scenes.gotoScene("tapped"); });
    // tap2 opens during this tap but logs nothing. Only the next tap, which begins on it, counts
    // there.
    engine.tap({240, 400});
    EXPECT_EQ(log, (std::vector<std::string>{"second destroyed", "tapped tapped"}));
    EXPECT_EQ(engine.runtime.scenes.currentName(), "tap2");
    engine.tap({240, 400});
    EXPECT_EQ(log.back(), "tap2 tapped");
}

}  // namespace
}  // namespace zuvelo::test
