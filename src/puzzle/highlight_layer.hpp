#pragma once

#include <list>
#include <vector>

#include "engine/timer_table.hpp"
#include "puzzle/board.hpp"

namespace zuvelo::puzzle {

struct Tint {
    Color fill;
    double alpha;
};

// A translucent square on every cell, under its letter or icon: for the marks of a check and the flashes
// of a hint and an erase. It is no part of the position, and nothing stops a flash once it has begun.
class HighlightLayer {
public:
    // Make it before the cells' other objects.
    HighlightLayer(Board& board, engine::Transitions& transitions, engine::TimerTable& timers);

    void clearHighlights();
    void clearHighlight(int cell);
    void markHighlight(int cell, const Tint& tint);
    // Holds for kFlashHold and fades for as long again.
    void flashHighlight(int cell, const Tint& tint);

    static constexpr engine::Millis kFlashHold{500};

private:
    engine::Transitions& transitions_;
    engine::TimerTable& timers_;
    std::vector<Rect*> grid_image_;
    std::list<engine::Handle> fades_;
};

}  // namespace zuvelo::puzzle
