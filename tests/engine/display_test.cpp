/*
 * Checks how display objects become painted items: where their boxes land, in what order and with
 * what alpha they are painted, how texts wrap, and how a screen is measured into a viewport. The
 * tests put objects on the layer of a fresh Engine and compare what the objects report with the
 * list that paint() returns. Expected numbers assume a screen of 480 by 800 unless a test sets
 * another, and objects centred on their position unless it sets an anchor.
 */
#include <gtest/gtest.h>

#include "engine/geometry.hpp"
#include "engine/text.hpp"
#include "engine/viewport.hpp"
#include "fake_device.hpp"

namespace zuvelo::test {
namespace {

using engine::Box;
using engine::Color;
using engine::Group;
using engine::Image;
using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Text;
using engine::TextStyle;
using Kind = Painted::Kind;

TEST(Display, BoundsFollowAnchorRotationScaleAndGroups) {
    // `rotation` is in degrees, clockwise when positive, and turns the image about its anchor. A
    // quarter turn about the top left swings the width of 100 downwards and the height of 40 to
    // the left, giving {160, 300, 200, 400}; 450 degrees must give the same.
    struct Case {
        Point anchor;
        int rotation;
        Box inGroup;
    };
    // An image of 100 by 40 at (200, 300).
    const Case cases[] = {
        {engine::anchor::kCenter, 0, {150, 280, 250, 320}},
        {engine::anchor::kTopLeft, 0, {200, 300, 300, 340}},
        {engine::anchor::kBottom, 0, {150, 260, 250, 300}},
        {engine::anchor::kRight, 0, {100, 280, 200, 320}},
        {engine::anchor::kCenter, -90, {180, 250, 220, 350}},
        {engine::anchor::kTopLeft, 90, {160, 300, 200, 400}},
        {engine::anchor::kTopLeft, -90, {200, 200, 240, 300}},
        {engine::anchor::kTopLeft, 450, {160, 300, 200, 400}},
    };
    for (const Case& c : cases) {
        // A new engine for each case makes this image the only item painted, which at(0) below
        // relies on.
        Engine engine;
        auto& group = engine.layer().addAt<Group>({10, 20});
        group.setScale(2);
        auto& image = group.addAt<Image>({200, 300}, "images/a.png", Size{100, 40});
        image.setAnchor(c.anchor);
        image.setRotation(c.rotation);

        EXPECT_EQ(image.boundsInParent(), c.inGroup) << c.rotation;
        const Box& b = c.inGroup;
        // The group scales about its own position, so x becomes 10 + 2x and y becomes 20 + 2y. The
        // first case lands at {310, 580, 510, 660}.
        EXPECT_EQ(image.boundsOnScreen(),
                  (Box{10 + 2 * b.left, 20 + 2 * b.top, 10 + 2 * b.right, 20 + 2 * b.bottom}));
        // What a group measures of its content comes before its own scale.
        EXPECT_EQ(group.localBounds(), c.inGroup);
        EXPECT_EQ(engine.paint().at(0).box, image.boundsOnScreen());
    }
}

TEST(Display, PaintsInOrderWithAlphaThroughGroupsAndTint) {
    Engine engine;
    auto& outer = engine.layer().add<Group>();
    outer.setAlpha(0.5);
    auto& below = outer.addAt<Rect>({100, 100}, Size{50, 50}, Color{10, 20, 30}, 8);
    below.setAlpha(0.5);
    auto& tinted = outer.addAt<Image>({100, 100}, "images/b.png", Size{50, 50}, engine::kBlack);
    auto& hidden = outer.add<Rect>(Size{50, 50});
    hidden.setAlpha(0);
    auto& inner = outer.add<Group>();
    inner.setScale(2);
    inner.addAt<Rect>({100, 100}, Size{10, 10}, engine::kWhite, 3);

    // Four objects can be seen, but the one with an alpha of 0 is left out. Alpha multiplies down
    // the tree: 0.5 of the group times 0.5 of the first rect gives 0.25.
    auto painted = engine.paint();
    ASSERT_EQ(painted.size(), 3u);
    EXPECT_EQ(painted[0].kind, Kind::rect);
    EXPECT_DOUBLE_EQ(painted[0].alpha, 0.25);
    EXPECT_EQ(painted[0].fill, (Color{10, 20, 30}));
    EXPECT_DOUBLE_EQ(painted[0].cornerRadius, 8);
    EXPECT_EQ(painted[1].kind, Kind::image);
    EXPECT_EQ(painted[1].fill, engine::kBlack);
    EXPECT_DOUBLE_EQ(painted[1].alpha, 0.5);
    // The inner scale of 2 doubles everything: the centre moves to (200, 200), the side grows to
    // 20 and the corner radius from 3 to 6.
    EXPECT_EQ(painted[2].box, (Box{190, 190, 210, 210}));
    EXPECT_DOUBLE_EQ(painted[2].cornerRadius, 6);

    // Moves the rect behind its siblings in painting order, so the image becomes the first item
    // and this rect the last. The new file and fill must show although the image has been painted
    // before.
    below.toFront();
    tinted.setFile("images/c.png");
    tinted.setFill(Color{1, 2, 3});
    painted = engine.paint();
    ASSERT_EQ(painted.size(), 3u);
    EXPECT_EQ(painted[0].content, "images/c.png");
    EXPECT_EQ(painted[0].fill, (Color{1, 2, 3}));
    EXPECT_EQ(painted[2].kind, Kind::rect);
    EXPECT_EQ(painted[2].fill, (Color{10, 20, 30}));

    outer.setAlpha(0);
    EXPECT_TRUE(engine.paint().empty());
}

TEST(Display, PaintsOnlyWhatReachesTheScreenAndOnlyAfterAChange) {
    Engine engine;
    // Centred boxes 50 wide reach 25 to each side: this one spans -35 to 15 across, the next
    // starts at 875 down, and the third at 495 across, past the edge at 480.
    engine.layer().addAt<Rect>({-10, 400}, Size{50, 50});  // Partly on the screen.
    engine.layer().addAt<Rect>({-30, 900}, Size{50, 50});  // Below it.
    engine.layer().addAt<Rect>({520, 100}, Size{50, 50});  // Right of it.
    EXPECT_TRUE(engine.runtime.needsDraw());
    const auto painted = engine.paint();
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0].clip, (Box{0, 0, 480, 800}));
    EXPECT_FALSE(engine.runtime.needsDraw());

    auto& rect = engine.layer().add<Rect>(Size{10, 10});
    engine.paint();
    // A new object already stands at the origin. Setting a value it already has must not cost a
    // new painting, while the changed alpha below must.
    rect.moveTo({0, 0});  // No change at all.
    EXPECT_FALSE(engine.runtime.needsDraw());
    rect.setAlpha(0.3);
    EXPECT_TRUE(engine.runtime.needsDraw());
}

TEST(Display, TextsWrapAtTheirWidthAndReportTheirHeight) {
    Engine engine;
    const engine::Font font(engine.runtime.ports.typesetter, "fonts/plain.ttf");
    // With a wrap width, the reported width is that width, however short the lines. At 75, "one
    // two" fits and two lines make 48; at 65 it does not, and three make 72. Empty lines count
    // too, so even an empty text is 24 high.
    struct Case {
        const char* text;
        std::optional<double> wrapWidth;
        Size size;
    };
    // A character is 10 units wide at a size of 20, and a line 24 high.
    const Case cases[] = {
        {"one two three", std::nullopt, {130, 24}},
        {"one two three", 75, {75, 48}},  // "one two" is 70 wide.
        {"one two three", 65, {65, 72}},
        {"unbreakable word", 50, {50, 48}},  // Too long for a line, and alone on it.
        {"a\nb\n\nc", std::nullopt, {10, 96}},
        {"", std::nullopt, {0, 24}},
    };
    for (const Case& c : cases) {
        auto& text = engine.layer().add<Text>(c.text, TextStyle{font, 20, engine::kWhite, c.wrapWidth});
        EXPECT_EQ(text.size(), c.size) << c.text;
    }

    auto& label = engine.layer().addAt<Text>({100, 100}, "ab", TextStyle{font, 20, Color{9, 9, 9}});
    label.setAnchor(engine::anchor::kTopLeft);
    // The new text is measured again while the anchor point stays: four characters are 40 wide, so
    // the box runs from 100 to 140.
    label.setText("abcd");
    EXPECT_EQ(label.boundsOnScreen(), (Box{100, 100, 140, 124}));
    const auto painted = engine.paint();
    EXPECT_EQ(painted.back().content, "abcd");
    EXPECT_EQ(painted.back().fill, (Color{9, 9, 9}));
}

TEST(Display, LetterboxesTheContentAreaAndKeepsTheSafeArea) {
    // The scale is the largest at which 480 by 800, turned for a wide screen, still fits. For 1080
    // by 1920 the choice is between 2.25 and 2.4; the smaller wins, and 1920 / 2.25 gives the
    // height of 853.33.
    struct Case {
        Size pixels;
        Size content;
        double pixelsPerUnit;
    };
    const Case cases[] = {
        {{480, 800}, {480, 800}, 1},
        {{960, 1600}, {480, 800}, 2},
        {{1080, 1920}, {480, 853.333333}, 2.25},  // Taller than the content area.
        {{1920, 1080}, {853.333333, 480}, 2.25},  // The same, turned.
        {{1600, 1200}, {800, 600}, 2},            // Wider than the content area, turned.
        {{240, 800}, {480, 1600}, 0.5},
    };
    for (const Case& c : cases) {
        Engine engine;
        engine.device.screen.pixels = c.pixels;
        // In the order top, left, bottom, right, and in units rather than pixels, since the safe
        // area below moves by the same amounts at every scale.
        engine.device.screen.insets = {44, 10, 34, 0};
        const engine::Viewport viewport = engine.runtime.viewport();
        EXPECT_NEAR(viewport.size.width, c.content.width, 1e-5) << c.pixels.width << "x" << c.pixels.height;
        EXPECT_NEAR(viewport.size.height, c.content.height, 1e-5) << c.pixels.width << "x" << c.pixels.height;
        EXPECT_DOUBLE_EQ(viewport.pixelsPerUnit, c.pixelsPerUnit);
        const Box safe = viewport.safeArea();
        EXPECT_NEAR(safe.left, 10, 1e-9);
        EXPECT_NEAR(safe.top, 44, 1e-9);
        EXPECT_NEAR(safe.bottom, viewport.size.height - 34, 1e-9);
        EXPECT_NEAR(safe.right, viewport.size.width, 1e-9);
    }
}

}  // namespace
}  // namespace zuvelo::test
