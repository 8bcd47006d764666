// Every label stays inside the control or plate under it, in every language, on the main screens and in their
// popups, in both orientations; and every image there has two pixels for each unit it is shown at.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "mod/localize.hpp"
#include "platform/desktop/drawing/images.hpp"
#include "scene/scenes.hpp"
#include "support/player.hpp"

namespace zuvelo::test {
namespace {

using Kind = ScreenObject::Kind;

// The play sign of the video control keeps to its first units.
constexpr double kPlaySign = 27;

class LabelsFit : public ::testing::TestWithParam<std::string_view> {
protected:
    void SetUp() override {
        player_.device.device.language = std::string(GetParam());
        player_.resources.keepFirstPuzzlesOnly();
        player_.start();
    }

    // Each text's ink must lie within the topmost image or rectangle under it (one that a scroll view shows
    // only in part counts by the part that shows).
    void checkScreen(const std::string& where) {
        SCOPED_TRACE(std::string(GetParam()) + ", " + where);
        ++screens_;
        const std::vector<ScreenObject> all = player_.app().look();
        const engine::Size size = player_.app().runtime().viewport().size;
        const engine::Box screen{0, 0, size.width, size.height};
        for (const ScreenObject& image : all) {
            // A scroll bar is drawn from a sheet of frames, its middle stretched to the bar's length.
            if (image.kind == Kind::image && image.content.find("widget_scrollbar") == std::string::npos)
                checkSharpness(image);
        }
        for (auto text = all.begin(); text != all.end(); ++text) {
            if (text->kind != Kind::text || text->content.empty()) continue;
            const auto under =
                std::find_if(std::make_reverse_iterator(text), all.rend(), [&](const ScreenObject& o) {
                    return (o.kind == Kind::rect || (o.kind == Kind::image && o.fill != engine::kBlack)) &&
                           o.box.contains({text->ink.center().x, o.box.center().y}) &&
                           o.box.overlaps(text->ink);
                });
            engine::Box room = under == all.rend() ? screen : under->box;
            if (under != all.rend() && under->content.find("btn_large_video") != std::string::npos) {
                room.left += kPlaySign;
                room.right -= kPlaySign;
            }
            // A list may scroll a text off the top or the bottom of the screen, but never off its sides.
            room.left = std::max(room.left, screen.left);
            room.right = std::min(room.right, screen.right);
            // A popup's body may scroll, which cuts its texts at the top and the bottom.
            const bool isScrolling =
                under == all.rend() || under->content.find("block_") != std::string::npos;
            const engine::Box& ink = text->ink;
            constexpr double kSlack = 0.5;  // A rounding of the measure.
            EXPECT_TRUE(ink.left >= room.left - kSlack && ink.right <= room.right + kSlack &&
                        (isScrolling || (ink.top >= room.top - kSlack && ink.bottom <= room.bottom + kSlack)))
                << "\"" << text->content << "\" [" << ink.left << ", " << ink.top << ", " << ink.right << ", "
                << ink.bottom << "] leaves " << (under == all.rend() ? "the screen" : under->content) << " ["
                << room.left << ", " << room.top << ", " << room.right << ", " << room.bottom << "]";
        }
    }

    // An image has at least two pixels for each unit that it takes on the screen, whichever way it is turned.
    void checkSharpness(const ScreenObject& image) {
        auto& size = pixelSizes_[image.content];
        if (!size) {
            const desktop::Bitmap bitmap = desktop::loadImage(desktop::findResources() / image.content);
            size = engine::Size{static_cast<double>(bitmap.box().width()),
                                static_cast<double>(bitmap.box().height())};
        }
        const double width = image.box.width();
        const double height = image.box.height();
        const bool isSharp = (size->width >= 2 * width - 1 && size->height >= 2 * height - 1) ||
                             (size->width >= 2 * height - 1 && size->height >= 2 * width - 1);
        EXPECT_TRUE(isSharp) << image.content << " " << size->width << "x" << size->height << " shown "
                             << image.box.width() << "x" << image.box.height();
    }

    // Opens the screen and looks at it upright, then opens it again and turns the device.
    void inBothOrientations(const std::string& where, const std::function<void()>& open) {
        open();
        player_.settle();
        checkScreen(where + " upright");
        open();
        player_.settle();
        player_.app().turn(engine::Orientation::landscapeLeft);
        player_.settle();
        checkScreen(where + " turned");
        player_.app().turn(engine::Orientation::portrait);
        player_.settle();
    }

    // Taps the control at the end of a popup's row.
    void openRow(const std::string& label) {
        const ScreenObject row = player_.texts(label).back();
        for (const ScreenObject& control : player_.images("btn_open.png")) {
            if (control.box.contains({control.box.center().x, row.box.center().y})) {
                player_.app().tap(control.box.center());
                player_.settle();
                return;
            }
        }
        ADD_FAILURE() << "no control in the row of " << label;
    }

    // Opens the type's first puzzle and plays it up to that many cells before the end.
    void play(const mod::PuzzleType& type, int cellsLeft) {
        player_.openPuzzle(type.code, 1);
        player_.settle();
        for (int cell = 0; !player_.hasFile(player_.saveName()); ++cell) player_.tapCell(cell);
        player_.solve(cellsLeft);
    }

    Player player_{"google"};  // A store build, which offers the video for the solution.
    int screens_ = 0;
    std::map<std::string, std::optional<engine::Size>> pixelSizes_;
};

TEST_P(LabelsFit, OnTheStartScreenAndItsPopups) {
    const auto settings = [&] {
        player_.start();
        player_.tapImage("btn_settings.png");
        player_.settle();
    };
    const auto reset = [&] {
        settings();
        openRow(player_.services().str("TXT_SETTINGS_RESETGAME"));
    };
    const auto help = [&] {
        settings();
        openRow(player_.services().str("TXT_SETTINGS_EXPLANATION"));
    };
    inBothOrientations("start", [] {});
    inBothOrientations("settings", settings);
    inBothOrientations("choice of a reset", reset);
    inBothOrientations("reset of all", [&] {
        reset();
        openRow(player_.services().str("TXT_ALL_PUZZLES"));
    });
    for (const mod::PuzzleType& type : scene::puzzleTypes()) {
        const std::string name = player_.services().str(type.textKey("PUZZLENAME"));
        inBothOrientations("reset of " + type.code, [&] {
            reset();
            openRow(name);
        });
        inBothOrientations("help of " + type.code, [&] {
            help();
            openRow(name);
        });
    }
    EXPECT_EQ(screens_, 32);
}

TEST_P(LabelsFit, OnEveryListAndPuzzleScreen) {
    for (const mod::PuzzleType& type : scene::puzzleTypes()) {
        inBothOrientations("list of " + type.code, [&] {
            player_.start();
            player_.openList(type.code);
        });
        inBothOrientations("puzzle of " + type.code, [&] { player_.openPuzzle(type.code, 1); });
        inBothOrientations("reset popup of " + type.code, [&] {
            play(type, 1);
            player_.tapTool("btn_reset");
        });
        inBothOrientations("resume popup of " + type.code, [&] {
            play(type, 1);
            player_.openPuzzle(type.code, 1);
        });
        inBothOrientations("solved popup of " + type.code, [&] {
            play(type, 0);
            player_.wait(3s);
        });
    }
}

// The prompts that few players see: the rating prompt after many solved puzzles, and the quit prompt where
// the system draws no alerts of its own.
TEST_P(LabelsFit, OnTheRatingAndQuitPrompts) {
    player_.resources.replaced.clear();
    Json times = Json::object();
    for (int id = 1; id <= 20; ++id) times[fmt::format("{:04}", id)] = "00:01:15";
    player_.putFile("stats_zvb.json", {{"times", times}});
    player_.device.hasNativeAlerts = false;
    inBothOrientations("rating prompt and best times", [&] {
        player_.start();
        player_.openList("zvb");
    });
    ASSERT_TRUE(player_.seesLabel("HD_RATING_POPUP"));
    inBothOrientations("quit prompt", [&] {
        player_.start();
        player_.app().key("back");
    });
    ASSERT_TRUE(player_.seesLabel("POPUP_CLOSE_HD"));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LabelsFit, ::testing::ValuesIn(mod::kLanguages),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace zuvelo::test
