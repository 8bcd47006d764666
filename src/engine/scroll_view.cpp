/*
 * Shows a window onto a content group and moves that group vertically by finger, wheel, fling or
 * scrollTo(). Offsets run from 0 at the top to -range() at the end. Drags, wheel and flings go
 * through setOffset(), which clamps and tells which end was passed, and then report to the
 * listener. scrollTo() clamps its target, slides the content directly and reports nothing. A new
 * finger, the wheel and scrollTo() first call halt() to drop the motion in progress.
 */
#include "engine/scroll_view.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace zuvelo::engine {
namespace {

using Limit = ScrollEvent::Limit;
using Phase = ScrollEvent::Phase;

// In content units and milliseconds.
constexpr double kSlowestFling = 0.15;
constexpr double kFastestFling = 5;
constexpr double kDeceleration = 0.003;

constexpr double kBarPiece = 20;

}  // namespace

ScrollView::ScrollView(Transitions& transitions, Options options)
    : transitions_(transitions),
      options_(std::move(options)),
      content_(addAt<Group>({-options_.size.width / 2, options_.topPadding})) {
    onTouch([this](const TouchEvent& event) { drag(event); });
}

Box ScrollView::localBounds() const {
    return {-options_.size.width / 2, 0, options_.size.width / 2, options_.size.height};
}

double ScrollView::range() const {
    if (!options_.canScroll) return 0;
    // With paddings of 10, content down to 800 and a height of 500, the extent is 820 and the
    // range 320.
    const double extent = options_.topPadding + content_.localBounds().bottom + options_.bottomPadding;
    return std::max(0.0, extent - options_.size.height);
}

Limit ScrollView::setOffset(double toOffset) {
    // With a range of 320, -350 is held at -320 and gives bottom; exactly -320 or 0 gives none.
    const double held = std::clamp(toOffset, -range(), 0.0);
    content_.moveTo({content_.position().x, options_.topPadding + held});
    if (held == toOffset) return Limit::none;
    return toOffset > 0 ? Limit::top : Limit::bottom;
}

void ScrollView::scrollTo(double toOffset, Millis duration) {
    halt();
    const double toY = options_.topPadding + std::clamp(toOffset, -range(), 0.0);
    motion_ = transitions_.slide(content_, toY, {.duration = duration, .easing = Easing::slowingDown});
}

void ScrollView::wheel(double distanceDown) {
    halt();
    // Wheeling down moves the content up, hence the minus. Dividing by the scale turns screen
    // distance into the view's own units.
    report({Phase::stopped, setOffset(offset() - distanceDown / toScreen().scale)});
}

void ScrollView::drag(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        // The latest finger takes over; events of an earlier one are then ignored.
        finger_ = event.id;
        halt();
        report({Phase::began});
    }
    if (event.id != finger_) return;

    const double scaleOnScreen = toScreen().scale;
    if (event.phase == TouchPhase::moved) {
        report({Phase::moved, setOffset(offset() + (event.position.y - event.previous.y) / scaleOnScreen)});
    } else if (event.isOver()) {
        finger_.reset();
        report({Phase::ended});
        if (event.phase != TouchPhase::cancelled) coast(event.speedDown / scaleOnScreen);
    }
}

void ScrollView::coast(double speedDown) {
    if (std::abs(speedDown) < kSlowestFling) return;
    const double speed = std::clamp(speedDown, -kFastestFling, kFastestFling);
    // Even braking to zero covers half of speed times time: a speed of 1.5 takes 500 ms and covers
    // 375 units.
    const double time = std::abs(speed) / kDeceleration;

    isCoasting_ = true;
    motion_ = transitions_.run({.duration = Millis(std::lround(time)), .easing = Easing::slowingDown},
                               [this, from = offset(), distance = speed * time / 2](double progress) {
                                   const Limit limit = setOffset(from + distance * progress);
                                   if (limit == Limit::none && progress < 1) return;
                                   halt();
                                   report({Phase::stopped, limit});
                               });
}

void ScrollView::halt() {
    motion_ = {};
    isCoasting_ = false;
}

void ScrollView::report(const ScrollEvent& event) const {
    if (listener_) listener_(event);
}

Node* ScrollView::pickSelf(Point local, Node* owner) {
    if (!localBounds().contains(local)) return nullptr;
    // A finger that catches the moving content means to stop it, not to press what flies by.
    Node* child = isCoasting_ ? nullptr : Group::pickSelf(local, nullptr);
    // With no owner passed down, a child counts only if something in it listens; otherwise the
    // touch falls to the view, which has listened since its constructor.
    return child ? child : owner;
}

void ScrollView::paintSelf(Canvas& canvas, const PaintState& state) const {
    const Box window = state.toScreen.apply(localBounds());
    if (!window.overlaps(state.clip)) return;
    const PaintState inside{state.toScreen, state.alpha, window.clippedTo(state.clip)};
    canvas.setClip(inside.clip);
    Group::paintSelf(canvas, inside);
    paintScrollBar(canvas, inside);
    // A clip holds until the next one, so the outer clip must return for whatever is painted after
    // this view.
    canvas.setClip(state.clip);
}

void ScrollView::paintScrollBar(Canvas& canvas, const PaintState& state) const {
    const double scrollRange = range();
    if (scrollRange <= 0) return;
    const Box window = localBounds();
    // The bar's share of the window is the window's share of the whole: height 500 and range 500
    // give 250, and offset -250 puts its top at 125. The minimum of three pieces leaves room for
    // both ends and a middle.
    const double length =
        std::max(3 * kBarPiece, window.height() * window.height() / (window.height() + scrollRange));
    const double top = (window.height() - length) * -offset() / scrollRange;

    // Only the middle piece stretches; the two ends keep their height.
    const std::array edges{top, top + kBarPiece, top + length - kBarPiece, top + length};
    for (int frame = 0; frame < 3; ++frame) {
        const Box piece = state.toScreen.apply(
            Box{window.right - kBarPiece, edges.at(frame), window.right, edges.at(frame + 1)});
        if (!piece.overlaps(state.clip)) continue;
        canvas.paint(ImagePaint{.box = piece,
                                .file = options_.scrollBar,
                                .tint = kWhite,
                                .alpha = state.alpha,
                                .frame = frame,
                                .frameCount = 3});
    }
}

}  // namespace zuvelo::engine
