// The device metrics, and the orientation handler that keeps them true.

#include "mod/metrics.hpp"

#include <gmock/gmock.h>

#include "core/records.hpp"

namespace zuvelo::test {
namespace {

using engine::Insets;
using engine::Orientation;
using testing::SizeIs;

// Checks how a screen size, insets and an orientation become the metrics used by the layouts, and
// how the app keeps them up to date when it starts or is turned. The first test calls the
// measuring function directly; the others turn a headless player and read its live metrics and its
// device records. The base is 480x800 in portrait and 800x480 in landscape, and the extras are
// what the screen has beyond it, or below zero what it lacks.
TEST(Metrics, TheExtrasAreMeasuredAgainstTheBaseOfTheOrientationsClass) {
    struct Case {
        engine::Size screen;
        Orientation orientation;
        double widthExtra;
        double heightExtra;
        Insets insets;  // As the layouts see them; the platform's are 1, 2, 3, 4.
    };
    const Insets platform{.top = 1, .left = 2, .bottom = 3, .right = 4};
    const Insets swapped{.top = 1, .left = 4, .bottom = 3, .right = 2};
    // The given orientation picks the base, not the shape of the screen: 1000x481 has extras of
    // 200 and 1 as landscape, but 520 and -319 as portrait. Only landscapeLeft swaps the left and
    // right insets.
    const std::vector<Case> cases{
        {{480, 800}, Orientation::portrait, 0, 0, platform},
        {{540, 960}, Orientation::portraitUpsideDown, 60, 160, platform},
        {{400, 700}, Orientation::portrait, -80, -100, platform},
        {{1000, 481}, Orientation::landscapeRight, 200, 1, platform},
        {{1000, 481}, Orientation::landscapeLeft, 200, 1, swapped},
        {{1000, 481}, Orientation::portrait, 520, -319, platform},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.screen.width << "x" << c.screen.height << " " << engine::nameOf(c.orientation));
        const mod::DeviceMetrics metrics = mod::measureDevice({c.screen, platform, 1}, c.orientation);
        EXPECT_EQ(metrics.deviceWidthExtra, c.widthExtra);
        EXPECT_EQ(metrics.deviceHeightExtra, c.heightExtra);
        EXPECT_EQ(metrics.insetOverwrite, c.insets);
        EXPECT_EQ(metrics.deviceOrientation, c.orientation);
    }
}

TEST(Orientation, AStartInLandscapeIsMeasuredAsPortraitUntilTheSplashEnds) {
    Player player;
    player.device.pixels = {1000, 600};
    player.launch();
    // Taken from the viewport, because the width in screen units need not equal the 1000 pixels.
    const double width = player.app().runtime().viewport().size.width;
    // A reference, so the checks after the wait see the new values.
    const mod::DeviceMetrics& metrics = player.services().myData.metrics;
    EXPECT_EQ(metrics.deviceOrientation, Orientation::landscapeRight);
    EXPECT_EQ(metrics.deviceWidthExtra, width - 480);
    // The device record is held back until the splash ends, when the measures are final.
    EXPECT_THAT(records(player, "device_"), SizeIs(0));

    player.wait(2s);
    EXPECT_EQ(metrics.deviceWidthExtra, width - 800);
    const std::vector<Json> devices = records(player, "device_");
    ASSERT_THAT(devices, SizeIs(1));
    EXPECT_EQ(devices[0].at("orientation"), "landscapeRight");
}

TEST(Orientation, ATurnDuringTheSplashIsHandledAtOnce) {
    Player player;
    player.launch();
    player.wait(500ms);
    player.app().turn(Orientation::landscapeLeft);
    const mod::DeviceMetrics& metrics = player.services().myData.metrics;
    EXPECT_EQ(metrics.deviceOrientation, Orientation::landscapeLeft);
    // Already measured against the landscape base of 800, without waiting for the splash to end.
    EXPECT_EQ(metrics.deviceWidthExtra, player.app().runtime().viewport().size.width - 800);
    EXPECT_THAT(records(player, "device_"), SizeIs(1));

    // The pass at the end of the splash keeps it, and records nothing new.
    player.wait(2s);
    EXPECT_EQ(metrics.deviceOrientation, Orientation::landscapeLeft);
    EXPECT_THAT(records(player, "device_"), SizeIs(1));
}

TEST(Orientation, EveryNewWayOfHoldingTheDeviceIsRecordedOnce) {
    // The number of device records is a running total that includes the one written by the start.
    struct Step {
        Orientation turn;
        Orientation kept;  // As deviceOrientation.
        double insetLeft;
        std::size_t deviceRecords;
    };
    // The platform's insets stay 10, 20, 30, 40 however the device is turned.
    const std::vector<Step> steps{
        {Orientation::faceUp, Orientation::portrait, 20, 2},
        {Orientation::portrait, Orientation::portrait, 20, 3},
        {Orientation::portrait, Orientation::portrait, 20, 3},
        {Orientation::landscapeRight, Orientation::landscapeRight, 20, 4},
        {Orientation::landscapeLeft, Orientation::landscapeLeft, 40, 5},
        {Orientation::faceDown, Orientation::landscapeLeft, 40, 6},
        {Orientation::portraitUpsideDown, Orientation::portraitUpsideDown, 20, 7},
    };
    // One player goes through the steps in order, and each result depends on the step before.
    // Lying face up or down is recorded as a new way of holding the device, but keeps the last
    // real orientation and its measures. Repeating portrait records nothing.
    Player player;
    player.device.insets = {.top = 10, .left = 20, .bottom = 30, .right = 40};
    player.start();
    player.app().platform.network = headless::NetworkMode::refusing;  // So that the records stay.
    const mod::DeviceMetrics& metrics = player.services().myData.metrics;
    double landscapeExtra = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(engine::nameOf(step.turn));
        player.app().turn(step.turn);
        EXPECT_EQ(metrics.deviceOrientation, step.kept);
        EXPECT_EQ(metrics.insetOverwrite.left, step.insetLeft);
        // Swapping the sides must not change their sum: 20 + 40 either way.
        EXPECT_EQ(metrics.insetOverwrite.left + metrics.insetOverwrite.right, 60);
        EXPECT_EQ(metrics.deviceWidthExtra,
                  player.app().runtime().viewport().size.width - (metrics.isLandscape() ? 800 : 480));
        // The steps must turn right before left, or the comparison below would be against the
        // initial 0. Both landscapes have to give the same extra.
        if (step.turn == Orientation::landscapeRight) landscapeExtra = metrics.deviceWidthExtra;
        if (step.turn == Orientation::landscapeLeft) {
            EXPECT_EQ(metrics.deviceWidthExtra, landscapeExtra);
        }
        EXPECT_THAT(records(player, "device_"), SizeIs(step.deviceRecords));
    }
}

TEST(Orientation, TheSafeAreaIsShadedOnlyWithItsSwitch) {
    const auto shades = [](Player& player) {
        std::vector<engine::Box> boxes;
        for (const ScreenObject& object : player.app().look()) {
            // The shade is recognised by its kind and its opacity, with a tolerance because the
            // opacity is a floating-point number.
            if (object.kind == ScreenObject::Kind::rect && std::abs(object.alpha - 0.2) < 1e-9) {
                boxes.push_back(object.box);
            }
        }
        return boxes;
    };
    for (const bool isOn : {false, true}) {
        SCOPED_TRACE(isOn);
        Player player;
        player.config.isTestModeSafeArea = isOn;
        player.device.insets = {.top = 10, .left = 20, .bottom = 30, .right = 40};
        player.start();
        if (!isOn) {
            EXPECT_THAT(shades(player), testing::IsEmpty());
            continue;
        }
        // The last two numbers of the box are its right and bottom edges, not its size: 480 - 40 =
        // 440 and 800 - 30 = 770.
        EXPECT_THAT(shades(player), testing::ElementsAre(engine::Box{20, 10, 440, 770}));
        player.app().turn(Orientation::landscapeRight);
        const engine::Size screen = player.app().runtime().viewport().size;
        // Exactly one box again, so the turn replaced the old shade instead of adding a second.
        EXPECT_THAT(shades(player),
                    testing::ElementsAre(engine::Box{20, 10, screen.width - 40, screen.height - 30}));
    }
}

}  // namespace
}  // namespace zuvelo::test
