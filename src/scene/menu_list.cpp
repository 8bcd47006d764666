/*
 * Lays out the chosen puzzles as tiles in a scroll view and brings the player's place into view.
 * The constructor does this in one pass: gridFor() works out the columns and the scale, addEntry()
 * builds each tile from the puzzle's best time and save file, and autoScroll() picks the row to
 * move to. Afterwards scroll events reach updateArrows(), which sets the two arrows, and a tap on
 * a tile calls onOpen_.
 */
#include "scene/menu_list.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "mod/game_files.hpp"
#include "ui/press_cycle.hpp"

namespace zuvelo::scene {
namespace {

using engine::ScrollEvent;

constexpr double kPitch = 120;
constexpr Size kTile{104, 104};
constexpr Size kPlayButton{112, 27};

}  // namespace

// A pale bar with an arrow along the list's top or bottom edge.
class PuzzleList::Arrow : public Group {
public:
    enum class Look { hidden, dim, bright };

    // bar_ has to be declared before icon_, which is placed at its position. The list opens at its
    // top, so at first the arrow up is hidden.
    Arrow(double width, bool pointsUp)
        : bar_(addAt<Rect>({0, pointsUp ? 10.0 : -10.0}, Size{width, 20})),
          icon_(addAt<Image>(bar_.position(),
                             ui::imagePath(pointsUp ? "icon_arrowup.png" : "icon_arrowdown.png"),
                             Size{14, 14})) {
        show(pointsUp ? Look::hidden : Look::dim);
    }

    void show(Look look) {
        setVisible(look != Look::hidden);
        bar_.setAlpha(look == Look::bright ? 0.5 : 0.35);
        icon_.setAlpha(look == Look::bright ? 0.8 : 0.35);
    }

private:
    Rect& bar_;
    Image& icon_;
};

PuzzleList::PuzzleList(Services& services, const Content& content, double top,
                       std::function<void(const mod::PuzzleEntry&)> onOpen)
    : services_(services),
      onOpen_(std::move(onOpen)),
      menu_scroll_(add<ScrollView>(
          services.runtime.transitions,
          ScrollView::Options{
              .size = {services.myData.metrics.screen.width, services.myData.metrics.screen.height - top},
              .bottomPadding = 44,
              .scrollBar = ui::imagePath("widget_scrollbar_2.png")})),
      menu_items_(menu_scroll_.content().add<Group>()),
      menu_scroll_down_(add<Arrow>(services.myData.metrics.screen.width, false)),
      menu_scroll_up_(add<Arrow>(services.myData.metrics.screen.width, true)) {
    const DeviceMetrics& metrics = services.myData.metrics;
    const auto [W, H] = metrics.screen;
    menu_scroll_.moveTo({W / 2 + metrics.insetOverwrite.left - metrics.insetOverwrite.right, top});
    menu_scroll_.onScroll([this](const ScrollEvent& event) { updateArrows(event); });
    menu_scroll_down_.moveTo({W / 2, H});
    menu_scroll_up_.moveTo({W / 2, top});

    const Grid grid = gridFor(metrics, H - top);
    menu_items_.moveTo(grid.origin);
    menu_items_.setScale(grid.scale);
    for (int index = 0; index < std::ssize(content.puzzles); ++index) {
        // In a grid of eight, index 9 falls in row 1, column 1, at x 52 + 120 = 172 and y 120
        // before scaling.
        const auto [row, column] = std::div(index, grid.perRow);
        addEntry({kTile.width / 2 + kPitch * column, kPitch * row}, content, content.puzzles[index]);
    }
    autoScroll(content, grid);
}

PuzzleList::Grid PuzzleList::gridFor(const DeviceMetrics& metrics, double height) {
    const double W = metrics.screen.width;
    const double spare = metrics.deviceWidthExtra / 16;
    const engine::Insets& insets = metrics.insetOverwrite;
    // On a landscape screen 1000 wide with insets of 50 on both sides, fullScale is 1 but the
    // tiles are drawn at 0.9. The figures for the auto-scroll use fullScale: a jump of 104 per
    // row, and 5 rows in a view 600 high.
    if (metrics.isLandscape()) {
        const double fullScale = W / 8 / 125;
        return {.perRow = 8,
                .origin = {22 + metrics.tileInset() + spare / 4, 53 + spare},
                .scale = (W - insets.left - insets.right) / 8 / 125,
                .jumpPerRow = kTile.height * fullScale,
                .rowsInView = height / kPitch / fullScale};
    }
    const bool isNarrow = W - metrics.deviceWidthExtra / 4 <= 520;
    const int perRow = isNarrow ? 4 : 5;
    const double fullScale = W / perRow / 124;
    return {.perRow = perRow,
            .origin = {15, (isNarrow ? 63 : 53) + spare},
            .scale = fullScale,
            .jumpPerRow = kPitch * fullScale,
            .rowsInView = height / kPitch / fullScale};
}

void PuzzleList::addEntry(Point position, const Content& content, const mod::PuzzleEntry& puzzle) {
    const auto bestTime = content.bestTimes.timeOf(puzzle.puzzle_id);
    const bool showsSize = content.type.sizes.empty();
    const engine::Font& bold = services_.fonts.bold;

    auto& entry = menu_items_.addAt<Group>(position);
    auto& tile = entry.add<Image>(ui::imagePath("bg_index.png"), kTile);
    auto& tileLook = entry.add<ui::PressLook>("bg_index.png", kTile);

    auto& play = entry.addAt<Group>({0, 30});
    const std::string playImage = content.type.image("btn_index");
    play.add<Image>(ui::imagePath(playImage), kPlayButton);
    play.add<Text>(playLabel(content.type, puzzle.puzzle_id, bestTime.has_value()),
                   TextStyle{bold, 10, mod::color_txt2});
    auto& playLook = play.add<ui::PressLook>(playImage, kPlayButton);

    if (showsSize) {
        entry
            .addAt<Text>({44, -37}, fmt::format("{0}x{0}", puzzle.pzl_boxes),
                         TextStyle{bold, 16, {76, 76, 76}})
            .setAnchor(anchor::kRight);
    }
    if (bestTime) addBestTime(entry, *bestTime, showsSize);
    // The puzzle is copied into the callback because the content belongs to the caller and is not
    // kept after construction.
    ui::addTilePressCycle(services_, tile, {&tileLook, &playLook}, menu_scroll_,
                          [this, puzzle] { onOpen_(puzzle); });
}

// A heading of two lines, and a grid size above it, each push the time further down the tile.
void PuzzleList::addBestTime(Group& entry, const std::string& time, bool showsSize) const {
    struct Place {
        double size, headingBottom, timeY;
    };
    // Looked for in the text before it is filled in, as the %s is where the line break goes. With
    // both a grid size and two lines, the text size drops from 12 to 10.
    const bool hasTwoLines = services_.str("TXT_BESTTIME").find("%s") != std::string::npos;
    const Place place = showsSize && hasTwoLines   ? Place{10, 0, 4}
                        : showsSize || hasTwoLines ? Place{12, -8, 2}
                                                   : Place{12, -16, -6};
    entry
        .addAt<Text>({0, place.headingBottom}, services_.str("TXT_BESTTIME", {"\n"}),
                     TextStyle{services_.fonts.bold, place.size, engine::kBlack})
        .setAnchor(anchor::kBottom);
    entry.addAt<Text>({0, place.timeY}, time, TextStyle{services_.fonts.medium, place.size, engine::kBlack});
}

std::string PuzzleList::playLabel(const PuzzleType& type, int puzzleId, bool isSolved) const {
    // A save outranks the best time: an unfinished one gives BTN_PLAY2, a finished one BTN_PLAY3.
    // Without a save, a solved puzzle gives BTN_PLAY1 and an unsolved one BTN_PLAY3 as well.
    const auto save =
        services_.runtime.store.loadJsonFile(mod::gameFileName(type, puzzleId), &mod::Json::is_object);
    if (save) return services_.str(engine::fieldOf(*save, "finished") == 1 ? "BTN_PLAY3" : "BTN_PLAY2");
    return services_.str(isSolved ? "BTN_PLAY1" : "BTN_PLAY3");
}

// To the row of the puzzle opened last, or else past the rows that are solved throughout.
void PuzzleList::autoScroll(const Content& content, const Grid& grid) {
    const auto& puzzles = content.puzzles;
    if (puzzles.empty()) return;
    const auto rowOf = [&](auto entry) { return static_cast<int>(entry - puzzles.begin()) / grid.perRow; };
    const auto last = std::find_if(puzzles.begin(), puzzles.end(), [&](const auto& puzzle) {
        return puzzle.puzzle_id == content.lastPuzzle;
    });
    // The search stops one short of the end, so the result is always a real entry: if all before
    // it are solved, it is the last puzzle. The check for an empty list above is what makes end()
    // - 1 valid.
    const auto firstUnsolved = std::find_if(puzzles.begin(), puzzles.end() - 1, [&](const auto& puzzle) {
        return !content.bestTimes.timeOf(puzzle.puzzle_id);
    });
    // A last puzzle in row 0 is treated like one that is not in the list, so solved rows are
    // passed over then too.
    const int row = last != puzzles.end() && rowOf(last) > 0 ? rowOf(last) : rowOf(firstUnsolved);
    if (row == 0) return;

    const double rows = std::round(static_cast<double>(puzzles.size()) / grid.perRow);
    // Take 40 puzzles in fours, so 10 rows, with 5 in view and a jump of 120. Row 3 leaves 7 rows,
    // so the list moves by 360. Row 6 leaves 4, so it moves to the end instead: 5 * 120 + 28 =
    // 628.
    const bool reachesEnd = rows - row <= grid.rowsInView;
    const double distance =
        reachesEnd ? (rows - grid.rowsInView) * grid.jumpPerRow + 28 : row * grid.jumpPerRow;
    menu_scroll_.scrollTo(-distance, engine::Millis(std::lround(5 * rows)));
    menu_scroll_up_.show(Arrow::Look::dim);
}

void PuzzleList::updateArrows(const ScrollEvent& event) {
    using Limit = ScrollEvent::Limit;
    using Look = Arrow::Look;
    if (event.phase == ScrollEvent::Phase::began) return;

    const double offset = menu_scroll_.offset();
    // The offset is 0 at the top and falls as the player moves down. In a view 600 high with tiles
    // 1200 high, this holds until the offset is below 600 - 1200 - 37 = -637.
    const bool hasMoreBelow =
        offset >= menu_scroll_.localBounds().height() - menu_items_.boundsInParent().height() - 37;
    const bool hasMoreAbove = offset <= -40;
    const Look look =
        event.phase == ScrollEvent::Phase::moved && event.limit == Limit::none ? Look::bright : Look::dim;
    // The condition groups as (more || limit) ? look : hidden. Reaching one limit shows the arrow
    // that points away from it, whatever the offset says.
    menu_scroll_down_.show(hasMoreBelow || event.limit == Limit::top ? look : Look::hidden);
    menu_scroll_up_.show(hasMoreAbove || event.limit == Limit::bottom ? look : Look::hidden);
}

}  // namespace zuvelo::scene
