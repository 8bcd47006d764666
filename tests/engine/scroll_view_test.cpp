/*
 * Checks a scroll view that shows ten rows through a window: what it paints, which touches reach
 * its rows, and how drags, flings, the wheel and scrollTo move its content. The offset runs from 0
 * at the top down to -750 at the bottom, and each way of scrolling stops at these ends. Tests feed
 * touches in by hand and move the clock themselves, because a fling depends on the time between
 * moves. Coasting and timed scrolls then go on while wait advances the runtime. Scroll events are
 * collected in the fixture to compare their phases and limits.
 */
#include "engine/scroll_view.hpp"

#include <vector>

#include <gtest/gtest.h>

#include "engine/shapes.hpp"
#include "fake_device.hpp"

namespace zuvelo::test {
namespace {

using engine::Box;
using engine::Point;
using engine::Rect;
using engine::ScrollEvent;
using engine::ScrollView;
using engine::Size;
using engine::TouchEvent;
using engine::TouchPhase;
using Limit = ScrollEvent::Limit;
using Phase = ScrollEvent::Phase;

// A window from (140, 100) to (340, 350) onto ten rows of 100, which can scroll by 750.
struct Scrolling : Engine {
    Scrolling() {
        view.onScroll([this](const ScrollEvent& event) { events.push_back(event); });
        for (int row = 0; row < 10; ++row) {
            // The point is the centre of the row, so row 0 spans 0 to 100 and row 9 ends at 1000.
            // With 250 of it in the window, 750 is left to scroll.
            rows.push_back(&view.content().addAt<Rect>({100, 50 + 100.0 * row}, Size{200, 100}));
        }
    }

    // A finger that goes down at `from` and moves by `step` every 16 ms.
    void flick(Point from, double step, int moves) {
        runtime.touch(0, TouchPhase::began, from);
        for (int move = 1; move <= moves; ++move) {
            device.setNow(device.now() + 16ms);
            runtime.touch(0, TouchPhase::moved, {from.x, from.y + step * move});
        }
        // The finger lifts where and when it last moved, with no pause that would slow the fling.
        runtime.touch(0, TouchPhase::ended, {from.x, from.y + step * moves});
    }

    std::vector<Phase> phases() const {
        std::vector<Phase> seen;
        for (const ScrollEvent& event : events) seen.push_back(event.phase);
        return seen;
    }

    ScrollView& view =
        layer().addAt<ScrollView>({240, 100}, runtime.transitions,
                                  ScrollView::Options{.size = {200, 250}, .scrollBar = "images/bar.png"});
    std::vector<Rect*> rows;
    std::vector<ScrollEvent> events;
};

TEST(ScrollView, ClipsItsContentAndDrawsItsBar) {
    Scrolling scrolling;
    auto painted = scrolling.paint();
    // Rows 0 to 2, the last one in part, and the bar's three pieces.
    ASSERT_EQ(painted.size(), 6u);
    // Row 3 would start at 400, below the window's end at 350, so it is not painted at all.
    for (const Painted& row : {painted[0], painted[1], painted[2]}) {
        EXPECT_EQ(row.clip, (Box{140, 100, 340, 350}));
    }
    // The box is not cut to the window, though this row goes 50 beyond it; the clip does the
    // cutting.
    EXPECT_EQ(painted[2].box, (Box{140, 300, 340, 400}));
    for (int frame = 0; frame < 3; ++frame) {
        const Painted& piece = painted.at(3 + frame);
        EXPECT_EQ(piece.content, "images/bar.png");
        EXPECT_EQ(piece.frame, frame);
        EXPECT_EQ(piece.box.right, 340);
    }
    // 250 of 1000 is shown, so the bar is a quarter of the window long, and it moves down with the content.
    EXPECT_EQ(painted[3].box.top, 100);
    // 250 * 250 / 1000 = 62.5 long, starting at 100.
    EXPECT_EQ(painted[5].box.bottom, 162.5);
    scrolling.view.scrollTo(-750, 0ms);
    scrolling.wait(16ms);
    painted = scrolling.paint();
    EXPECT_EQ(painted.back().box.bottom, 350);

    // Content that fits shows no bar.
    for (int row = 2; row < 10; ++row) scrolling.view.content().remove(*scrolling.rows[row]);
    // Two rows are left, 200 in a window of 250.
    for (const Painted& piece : scrolling.paint()) EXPECT_NE(piece.content, "images/bar.png");
}

TEST(ScrollView, ItsContentIsOnlyTouchedInsideTheWindow) {
    Scrolling scrolling;
    int taps = 0;
    scrolling.rows[2]->onTap([&] { ++taps; });
    // Row 2 spans 300 to 400 on the screen, and the window ends at 350.
    scrolling.tap({240, 320});
    EXPECT_EQ(taps, 1);
    scrolling.tap({240, 380});  // The row goes on below the window.
    EXPECT_EQ(taps, 1);
}

TEST(ScrollView, DragsWithinItsRangeAndSaysWhereItStopped) {
    Scrolling scrolling;
    scrolling.flick({240, 300}, 20, 2);  // Down, at the top already.
    EXPECT_EQ(scrolling.view.offset(), 0);
    // Began, two moves and ended: moves are reported even when the content can't follow, with the
    // limit that held it.
    ASSERT_EQ(scrolling.events.size(), 4u);
    EXPECT_EQ(scrolling.events[1].limit, Limit::top);

    scrolling.events.clear();
    scrolling.device.setNow(scrolling.device.now() + 1s);
    scrolling.runtime.touch(0, TouchPhase::began, {240, 300});
    for (int step = 1; step <= 10; ++step) {
        scrolling.device.setNow(scrolling.device.now() + 200ms);  // Too slow to fling.
        scrolling.runtime.touch(0, TouchPhase::moved, {240, 300 - 10.0 * step});
    }
    scrolling.runtime.touch(0, TouchPhase::ended, {240, 200});
    // The content follows the finger one to one: ten steps of 10 units upwards.
    EXPECT_EQ(scrolling.view.offset(), -100);
    EXPECT_EQ(scrolling.phases().front(), Phase::began);
    EXPECT_EQ(scrolling.phases().back(), Phase::ended);
    scrolling.wait(1s);
    // Released at 0.05 units a millisecond, it stays where the finger left it.
    EXPECT_EQ(scrolling.view.offset(), -100);

    scrolling.runtime.touch(0, TouchPhase::began, {240, 300});
    scrolling.runtime.touch(0, TouchPhase::moved, {240, -500});
    // The finger moves up by 800 from an offset of -100, which would give -900 but for the end at
    // -750.
    EXPECT_EQ(scrolling.view.offset(), -750);
    EXPECT_EQ(scrolling.events.back().limit, Limit::bottom);
    scrolling.runtime.touch(0, TouchPhase::cancelled, {240, -500});
}

TEST(ScrollView, AFlingCoastsOnAndStopsAtTheEnd) {
    Scrolling scrolling;
    scrolling.flick({240, 300}, -10, 3);  // 0.625 units a millisecond upwards.
    const double released = scrolling.view.offset();
    // Three moves of 10, all of it from the drag; coasting starts with the wait below.
    EXPECT_EQ(released, -30);
    scrolling.wait(100ms);
    const double coasting = scrolling.view.offset();
    EXPECT_LT(coasting, released);
    scrolling.wait(2s);
    EXPECT_LT(scrolling.view.offset(), coasting);
    // The fling slows down and stops by itself on the way, so its last event names no limit.
    EXPECT_GT(scrolling.view.offset(), -750);
    EXPECT_EQ(scrolling.phases().back(), Phase::stopped);
    EXPECT_EQ(scrolling.events.back().limit, Limit::none);

    // A finger that catches the coasting content stops it, and presses nothing.
    int taps = 0;
    // Several rows listen, as the one under the finger depends on how far the content has coasted.
    for (const int row : {2, 3, 4}) scrolling.rows[row]->onTap([&] { ++taps; });
    scrolling.flick({240, 150}, -10, 3);
    scrolling.wait(50ms);
    scrolling.tap({240, 300});
    const double caught = scrolling.view.offset();
    scrolling.wait(1s);
    EXPECT_EQ(scrolling.view.offset(), caught);
    // Neither the drag that starts the fling nor the tap that catches it counts as a tap on a row.
    EXPECT_EQ(taps, 0);
}

TEST(ScrollView, AFastFlingRunsIntoTheEnd) {
    Scrolling scrolling;
    // Five units a millisecond, with 240 covered at the release: fast enough to coast through the
    // remaining 510.
    scrolling.flick({240, 300}, -80, 3);
    scrolling.wait(3s);
    EXPECT_EQ(scrolling.view.offset(), -750);
    EXPECT_EQ(scrolling.events.back().phase, Phase::stopped);
    EXPECT_EQ(scrolling.events.back().limit, Limit::bottom);
}

TEST(ScrollView, TakesOverATouchThatBeganOnAChild) {
    Scrolling scrolling;
    std::vector<TouchPhase> rowPhases;
    scrolling.rows[1]->onTouch([&](const TouchEvent& event) {
        rowPhases.push_back(event.phase);
        // A move to 245 is 5 from the start and stays with the row; 230 is 20 away and is handed
        // over.
        if (event.phase == TouchPhase::moved && std::abs(event.position.y - event.start.y) > 10) {
            scrolling.runtime.touches.handOver(event, scrolling.view);
        }
    });
    scrolling.runtime.touch(0, TouchPhase::began, {240, 250});
    scrolling.runtime.touch(0, TouchPhase::moved, {240, 245});
    scrolling.runtime.touch(0, TouchPhase::moved, {240, 230});
    EXPECT_EQ(scrolling.view.offset(), -15);  // From where the finger was just before.
    scrolling.runtime.touch(0, TouchPhase::moved, {240, 200});
    scrolling.runtime.touch(0, TouchPhase::ended, {240, 200});
    // After the move that hands it over, the row hears nothing more of the touch, not even its
    // end.
    EXPECT_EQ(rowPhases, (std::vector{TouchPhase::began, TouchPhase::moved, TouchPhase::moved}));
    // The handover gave 230 - 245 = -15, and the next move adds 200 - 230 = -30.
    EXPECT_EQ(scrolling.view.offset(), -45);
    // The view reports a began of its own at the handover, though the finger went down long
    // before.
    EXPECT_EQ(scrolling.phases(), (std::vector{Phase::began, Phase::moved, Phase::moved, Phase::ended}));
}

TEST(ScrollView, TheMouseWheelScrollsTheViewUnderIt) {
    Scrolling scrolling;
    scrolling.rows[0]->onTap([] {});
    scrolling.runtime.wheel({240, 150}, 120);  // Over a row that listens.
    // A positive turn moves the content up, so the offset falls by the same amount.
    EXPECT_EQ(scrolling.view.offset(), -120);
    scrolling.runtime.wheel({240, 300}, -20);
    EXPECT_EQ(scrolling.view.offset(), -100);
    scrolling.runtime.wheel({400, 300}, 50);  // Beside the view.
    scrolling.runtime.wheel({240, 360}, 50);  // Below its window.
    EXPECT_EQ(scrolling.view.offset(), -100);
    scrolling.runtime.wheel({240, 200}, 5000);
    EXPECT_EQ(scrolling.view.offset(), -750);
    EXPECT_EQ(scrolling.events.back().limit, Limit::bottom);

    // At twice the size, a turn of the wheel moves the content half as far.
    scrolling.view.setScale(2);
    scrolling.runtime.wheel({240, 200}, -100);
    // The turn of -100 is divided by the scale of 2, so the content comes back by 50 from -750.
    EXPECT_EQ(scrolling.view.offset(), -700);
}

TEST(ScrollView, ScrollsToAnOffsetOverATime) {
    Scrolling scrolling;
    scrolling.view.scrollTo(-300, 200ms);
    scrolling.wait(100ms);
    // Half the time has passed and more than half the way is done.
    EXPECT_LT(scrolling.view.offset(), -150);  // It slows down towards the end.
    EXPECT_GT(scrolling.view.offset(), -300);
    scrolling.wait(100ms);
    EXPECT_EQ(scrolling.view.offset(), -300);
    scrolling.view.scrollTo(-5000, 0ms);
    // Even a wait of nothing advances the runtime once, because its loop tests the time at the
    // end.
    scrolling.wait(0ms);
    EXPECT_EQ(scrolling.view.offset(), -750);
    scrolling.view.scrollTo(100, 0ms);
    scrolling.wait(0ms);
    // Targets beyond either end are brought into the range: -5000 became -750, and 100 becomes 0.
    EXPECT_EQ(scrolling.view.offset(), 0);
    // Scrolling by scrollTo sends no events, unlike the finger and the wheel.
    EXPECT_TRUE(scrolling.events.empty());
}

}  // namespace
}  // namespace zuvelo::test
