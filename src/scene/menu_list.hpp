#pragma once

#include <functional>
#include <vector>

#include "mod/best_times.hpp"
#include "ui/elements.hpp"

namespace zuvelo::scene {

// The scrolling tiles of the puzzle list, with the two arrows that say whether more lie out of view.
// It is built for one choice of puzzles and one size of screen.
class PuzzleList : public Group {
public:
    struct Content {
        const PuzzleType& type;
        const mod::BestTimes& bestTimes;
        std::vector<mod::PuzzleEntry> puzzles;
        double lastPuzzle;  // The id of the one opened last.
    };

    // It fills the screen from `top` down, and scrolls to where the player left off.
    PuzzleList(Services& services, const Content& content, double top,
               std::function<void(const mod::PuzzleEntry&)> onOpen);

private:
    struct Grid {
        int perRow;
        Point origin;
        double scale;
        double jumpPerRow;  // What the auto-scroll takes a row to measure.
        double rowsInView;
    };
    class Arrow;

    static Grid gridFor(const DeviceMetrics& metrics, double height);
    void addEntry(Point position, const Content& content, const mod::PuzzleEntry& puzzle);
    void addBestTime(Group& entry, const std::string& time, bool showsSize) const;
    std::string playLabel(const PuzzleType& type, int puzzleId, bool isSolved) const;
    void autoScroll(const Content& content, const Grid& grid);
    void updateArrows(const engine::ScrollEvent& event);

    Services& services_;
    std::function<void(const mod::PuzzleEntry&)> onOpen_;
    ScrollView& menu_scroll_;
    Group& menu_items_;
    Arrow& menu_scroll_down_;
    Arrow& menu_scroll_up_;
};

}  // namespace zuvelo::scene
