// Where the puzzle screen puts things, in both orientations, and its help page.

#include <gmock/gmock.h>

#include "engine/strings.hpp"
#include "play/zvb_game.hpp"

namespace zuvelo::test {
namespace {

using engine::Box;
using engine::Orientation;
using testing::DoubleNear;

class Layout : public ZvbGame {
protected:
    Point centreOf(const std::string& image) { return player.image(image).box.center(); }
};

TEST_F(Layout, TheBoardFillsItsRoomInBothOrientations) {
    // Both sizes share the same expected numbers: the board's room does not depend on its number
    // of cells, so 14 cells a side come out smaller than 6.
    for (const int side : {6, 14}) {
        SCOPED_TRACE(side);
        prepare(side);
        enter();
        // 460 wide around x 240 means that the board spans 10 to 470. The tolerance absorbs
        // floating-point rounding.
        EXPECT_THAT(player.boardBox().width(), DoubleNear(460, 1e-6));
        EXPECT_THAT(player.boardBox().center().x, DoubleNear(240, 1e-6));
        EXPECT_THAT(player.boardBox().center().y, DoubleNear(316, 1e-6));
        player.app().turn(Orientation::landscapeRight);
        // Turned, the height is the limit: 395 around y 208 spans 10.5 to 405.5.
        EXPECT_THAT(player.boardBox().height(), DoubleNear(395, 1e-6));
        EXPECT_THAT(player.boardBox().center().x, DoubleNear(315, 1e-6));
        EXPECT_THAT(player.boardBox().center().y, DoubleNear(208, 1e-6));
    }
}

TEST_F(Layout, InsetsMoveTheControlsOutOfTheWay) {
    player.device.insets = {.top = 44, .left = 0, .bottom = 34, .right = 0};
    prepare();
    enter();
    // The button moves by the full inset, 33 + 44 = 77, while the board's centre moves by 44 /
    // 1.5, about 29.3.
    EXPECT_EQ(centreOf("btn_menu_zvb.png"), (Point{33, 77}));
    EXPECT_THAT(player.boardBox().center().y, DoubleNear(316 + 44 / 1.5, 1e-6));

    // A long phone, turned: on the base width, bands as thick as these would leave the board too little room.
    player.device.insets = {.top = 0, .left = 44, .bottom = 21, .right = 44};
    player.device.pixels = {1000, 480};
    // The app starts again with the changed device before it is turned and the puzzle opened.
    relaunch();
    player.app().turn(Orientation::landscapeRight);
    enter();
    EXPECT_EQ(centreOf("btn_menu_zvb.png"), (Point{77, 33}));
    // The right inset pushes the label inwards, to 1000 - 122 - 44 = 834, and the bottom inset is
    // taken off the board's height, 395 - 21 = 374.
    EXPECT_THAT(player.label("BTN_CHECKERRORS").box.center().x, DoubleNear(1000 - 122 - 44, 1e-6));
    EXPECT_THAT(player.boardBox().height(), DoubleNear(395 - 21, 1e-6));
}

TEST_F(Layout, ATurnPutsAnOpenPopupInPlaceAtOnceAndTheTwinsOnTheirControls) {
    prepare();
    enter();
    player.tapTool("btn_reset");
    player.settle();
    // There is no settle() after the turn, so the popup has to be in its new place without an
    // animation.
    player.app().turn(Orientation::landscapeRight);
    const Box block = player.image("block_small.png").box;
    EXPECT_THAT(block.width(), DoubleNear(466 * 0.8, 1e-6));
    EXPECT_THAT(block.center().y, DoubleNear(240 - 30, 1e-6));
    // The object drawn last is the popup's second button, so laying the screen out again has not
    // put the board or a control on top of the popup.
    EXPECT_EQ(player.app().look().back().content, player.services().str("POPUP_BTN2"));

    player.tapLabel("POPUP_BTN2");
    player.settle();
    EXPECT_FALSE(player.seesImage("block_small.png"));
    // No move was played, so undo and redo both show their disabled images. These were placed
    // while the popup was open and must sit where the enabled buttons would.
    for (const auto& [twin, y] : std::vector<std::pair<std::string, double>>{
             {"btn_next_step_disabled.png", 153}, {"btn_prev_step_disabled.png", 213}}) {
        EXPECT_EQ(centreOf(twin), (Point{33, y})) << twin;
    }
}

TEST_F(Layout, TheHelpPageStacksItsBlocksAndSkipsThoseWithoutAMarker) {
    std::string texts = player.resources.read("lang/en.txt").value();
    // Blocks are separated by "|" and start with their kind; "%s" becomes a line break. The text
    // is replaced before prepare(), so the app starts with it.
    texts +=
        "\nTXT_HELP_ZVB = header:First%sline|header:Second|image:zvb_unsolved.png|no marker|text:Last|\n";
    player.resources.replaced["lang/en.txt"] = texts;
    prepare();
    enter();
    player.tapLabel("BTN_EXPLANATION");
    player.settle();
    const Box first = player.texts("First\nline").at(0).box;
    const Box second = player.texts("Second").at(0).box;
    const Box picture = player.image("help/zvb_unsolved.png").box;
    const Box last = player.texts("Last").at(0).box;
    EXPECT_THAT(second.top, DoubleNear(first.bottom + 10, 1e-6));
    EXPECT_THAT(picture.top, DoubleNear(second.bottom + 10, 1e-6));
    EXPECT_THAT(picture.height(), DoubleNear(360, 1e-6));
    // The gap after the picture is 20, where the headers leave 10. The block without a marker
    // stands between the two and must not add any room.
    EXPECT_THAT(last.top, DoubleNear(picture.bottom + 20, 1e-6));
    EXPECT_FALSE(player.seesText("no marker"));
    EXPECT_FALSE(player.seesImage("icon_arrowdown.png"));  // Too short to scroll.
}

}  // namespace
}  // namespace zuvelo::test
