/*
 * Builds the start screen once and its tile grid anew on each resize. The constructor makes the
 * backdrop, bar, logo and popups, then calls onResize, which places them and has createScrollviews
 * fill indexSlot_ with tiles measured by gridFor. Tapping a tile stores its puzzle type in myData
 * and goes to the menu scene. The settings lead to two lists of types, whose rows call explain or
 * askToReset; the latter leaves its choice in resetSelectedPuzzle_ for reset to read after the
 * answer.
 */
#include "scene/start.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "mod/functions.hpp"
#include "ui/press_cycle.hpp"

namespace zuvelo::scene {
namespace {

constexpr engine::Millis kAdStartDelay{2000};
constexpr Size kTile{145, 168};
constexpr Size kTilePitch{155, 180};
constexpr double kScrollingHeight = 360;
constexpr double kTileMargin = 4;  // At least this much lies between the view's top and the tiles.

struct Grid {
    int perRow;
    Point origin;
    double scale;
};

Grid gridFor(const DeviceMetrics& metrics) {
    const double W = metrics.screen.width;
    const double spare = metrics.deviceWidthExtra / 16;
    if (!metrics.isLandscape()) {
        const int perRow = metrics.safeArea.width <= 520 ? 3 : 4;
        // Three tiles span 3 * 155 - 10 = 455 units. On a screen 320 wide the scale is 320 / 3 /
        // 165 = 0.646, so they take 294 and leave 26 for the sides.
        return {perRow, {20, 84 + spare}, W / perRow / 165};
    }
    const engine::Insets& insets = metrics.insetOverwrite;
    // Tiles reach half their height above the origin, so the top below depends on this scale: 996
    // between the insets gives 996 / 5 / 166 = 1.2, which needs 84 * 1.2 + 4 = 104.8, more than
    // the 88 of a screen without spare.
    const double scale = (W - insets.left - insets.right) / 5 / 166;
    // On a wide phone the tiles grow faster than the extra width moves them down: keep their tops in view.
    const double top = std::max(88 + spare, kTile.height / 2 * scale + kTileMargin);
    return {5, {35 + spare / 4 + metrics.tileInset(), top}, scale};
}

}  // namespace

// Members are built in the order of their declaration, so both lists exist before popup_settings_
// takes references to them. The callbacks may name popups that are built later, because they run
// on a tap and not here.
StartScreen::StartScreen(Services& services)
    : Screen(services),
      bg_(add<ui::Backdrop>("background_blue.jpg")),
      bg_top_(add<ui::HeaderBar>(services, "bg_top_start.png")),
      logo_(add<Image>(ui::imagePath("logo.png"), Size{303, 122})),
      indexSlot_(add<Group>()),
      popup_explanation_overview_(
          addTypeOverview("HD_EXPLANATION", [this](const PuzzleType& type) { explain(type); })),
      popup_explanation_(add<ui::HelpPopup>(services)),
      popup_reset_overview_(
          addTypeOverview("POPUP_RESETGAME_HD", [this](const PuzzleType& type) { askToReset(&type); })),
      popup_reset_(add<ui::QuestionPopup>(
          services, "POPUP_RESETGAME_HD", "",
          ui::Answer{.labelKey = "POPUP_BTN1", .action = [this] { reset(); }, .isFinal = true},
          ui::Answer{.labelKey = "POPUP_BTN2"})),
      popup_settings_(add<SettingsPopup>(services, popup_reset_overview_, popup_explanation_overview_)) {
    // The flag lives in myData and not in the screen, so a second StartScreen finds it true and
    // skips the ads.
    if (!std::exchange(services.myData.alreadyLoaded, true)) services.ads.initAfter(kAdStartDelay);

    logo_.setAnchor(anchor::kTop);
    bg_top_.addLeftControl("btn_settings.png", [this] { popup_settings_.open(); });
    popup_reset_overview_.addRow(services.str("TXT_ALL_PUZZLES"), [this] { askToReset(nullptr); });
    // The row for all puzzles must be in the list before its height is measured, so
    // addTypeOverview leaves this call to the constructor.
    popup_reset_overview_.scrollIfTooTall();
    popup_explanation_overview_.scrollIfTooTall();
    StartScreen::onResize();
}

ui::ListPopup& StartScreen::addTypeOverview(const char* headingKey,
                                            const std::function<void(const PuzzleType&)>& onChoose) {
    auto& overview = add<ui::ListPopup>(services_, headingKey, 22);
    for (const PuzzleType& type : services_.puzzleTypes) {
        // The callback is copied because the constructor passes a temporary. The type is held by
        // reference, so puzzleTypes must not move its elements while the screen lives.
        overview.addRow(services_.str(type.textKey("PUZZLENAME")), [onChoose, &type] { onChoose(type); });
    }
    return overview;
}

void StartScreen::onResize() {
    const double centerX = metrics().center().x;
    const engine::Insets& insets = metrics().insetOverwrite;
    bg_.layOut(metrics());
    bg_top_.layOut();
    logo_.setScale(metrics().isLandscape() ? 0.4 : 0.5);
    logo_.moveTo(metrics().isLandscape() ? Point{centerX + insets.left - insets.right, 4}
                                         : Point{centerX, 4 + insets.top});
    createScrollviews();

    for (ui::Popup* popup : std::initializer_list<ui::Popup*>{&popup_settings_, &popup_explanation_overview_,
                                                              &popup_explanation_, &popup_reset_overview_}) {
        popup->layOut(ui::tallBlockScale(metrics()));
    }
    popup_reset_.layOut(ui::smallBlockScale(metrics()));
}

void StartScreen::createScrollviews() {
    const auto [W, H] = metrics().screen;
    const engine::Insets& insets = metrics().insetOverwrite;
    const double top = metrics().isLandscape() ? 76 : 85;
    const Grid grid = gridFor(metrics());
    const auto count = static_cast<int>(services_.puzzleTypes.size());
    const int lastRow = (count - 1) / grid.perRow;

    // The slot keeps its place among the children, before the popups. The old view and its tiles
    // go together, as the tiles' handlers refer to that view.
    indexSlot_.clear();
    // canScroll weighs the scaled height of the rows against 360: at scale 0.646, three rows give
    // (2 * 180 + 168) * 0.646 = 341 and stay still, four give 457 and scroll.
    auto& menu_scroll = indexSlot_.addAt<ScrollView>(
        {W / 2 + insets.left - insets.right, metrics().isLandscape() ? top : top + insets.top},
        services_.runtime.transitions,
        ScrollView::Options{
            .size = {W, H - top + 1},
            .bottomPadding = 50,
            .scrollBar = ui::imagePath("widget_scrollbar_2.png"),
            .canScroll = (lastRow * kTilePitch.height + kTile.height) * grid.scale >= kScrollingHeight});

    auto& menu_items = menu_scroll.content().addAt<Group>(grid.origin);
    menu_items.setScale(grid.scale);
    for (int index = 0; index < count; ++index) {
        const auto [row, column] = std::div(index, grid.perRow);
        addTile(menu_items, {kTile.width / 2 + kTilePitch.width * column, kTilePitch.height * row},
                services_.puzzleTypes[index], menu_scroll);
    }
}

void StartScreen::addTile(Group& tiles, Point position, const PuzzleType& type, ScrollView& view) {
    auto& item = tiles.addAt<Group>(position);
    auto& tile = item.add<Image>(ui::imagePath(type.image("index")), kTile);
    item.addAt<Text>({0, 66}, services_.str(type.textKey("PUZZLENAME")),
                     TextStyle{services_.fonts.bold, 13, engine::kWhite, kTile.width});
    auto& look = item.add<ui::PressLook>(type.image("index"), kTile);

    ui::addTilePressCycle(services_, tile, {&look}, view, [this, &type] {
        services_.myData.puzzle_type = &type;
        services_.runtime.scenes.gotoScene("scene.menu");
        services_.runtime.scenes.disableQuit = true;
    });
}

void StartScreen::explain(const PuzzleType& type) {
    popup_explanation_.createExplanationScroller(type);
    popup_explanation_.open();
    // The new popup has already come to the front, so the list slides out beneath it while both
    // overlays keep the screen dark.
    popup_explanation_overview_.giveWay();
}

void StartScreen::askToReset(const PuzzleType* type) {
    resetSelectedPuzzle_ = type;
    // The blank travels with the name, so the question about all puzzles gets an empty string and
    // no stray blank.
    const std::string name = type ? services_.str(type->textKey("PUZZLENAME")) + " " : "";
    popup_reset_.setQuestion(services_.str("POPUP_RESETGAME_TXT", {name}));
    popup_reset_.open();
    popup_reset_overview_.giveWay();
}

void StartScreen::reset() {
    for (const PuzzleType& type : services_.puzzleTypes) {
        // Types are matched by address, so the stored pointer must point into puzzleTypes itself,
        // not to a copy.
        if (!resetSelectedPuzzle_ || resetSelectedPuzzle_ == &type) mod::resetProgress(services_, type);
    }
}

}  // namespace zuvelo::scene
