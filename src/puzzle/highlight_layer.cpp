/*
 * Colours one square per cell, either until it is cleared or as a flash that fades back to rest.
 * Marks and flashes share the squares, so a later mark overwrites what a cell showed.
 */
#include "puzzle/highlight_layer.hpp"

namespace zuvelo::puzzle {
namespace {

constexpr Tint kRest{engine::kWhite, 0.01};

}  // namespace

HighlightLayer::HighlightLayer(Board& board, engine::Transitions& transitions, engine::TimerTable& timers)
    : transitions_(transitions), timers_(timers) {
    for (int cell = 0; cell < board.cellCount(); ++cell) {
        grid_image_.push_back(&board.addToCell<Rect>(cell, Board::kCell));
    }
    clearHighlights();
}

void HighlightLayer::clearHighlights() {
    for (int cell = 0; cell < std::ssize(grid_image_); ++cell) clearHighlight(cell);
}

void HighlightLayer::clearHighlight(int cell) {
    markHighlight(cell, kRest);
}

void HighlightLayer::markHighlight(int cell, const Tint& tint) {
    grid_image_[cell]->setFill(tint.fill);
    grid_image_[cell]->setAlpha(tint.alpha);
}

void HighlightLayer::flashHighlight(int cell, const Tint& tint) {
    markHighlight(cell, tint);
    Rect& square = *grid_image_[cell];
    // The list gives the callback an iterator that stays valid while other fades come and go, so
    // each fade can drop its own handle.
    const auto fade = fades_.emplace(fades_.end());
    *fade = transitions_.fade(
        square, kRest.alpha,
        {.duration = kFlashHold, .delay = kFlashHold, .onComplete = [this, fade] { fades_.erase(fade); }});
    // The delay and the fade last 500 ms each, so the fill goes back after 1000 ms.
    timers_.after(2 * kFlashHold, [&square] { square.setFill(kRest.fill); });
}

}  // namespace zuvelo::puzzle
