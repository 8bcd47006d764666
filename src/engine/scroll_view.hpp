#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/node.hpp"
#include "engine/transitions.hpp"

namespace zuvelo::engine {

struct ScrollEvent {
    enum class Phase { began, moved, ended, stopped };
    enum class Limit { none, top, bottom };

    Phase phase;
    Limit limit = Limit::none;  // The end of the range that the content has just run into.
};

// Shows a window onto taller content, and scrolls it by drag, fling and wheel. Its position is the
// middle of its top edge.
class ScrollView : public Group {
public:
    struct Options {
        Size size;
        double topPadding = 0;
        double bottomPadding = 0;
        std::string scrollBar;  // An image of three square frames: top, middle and bottom piece.
        bool canScroll = true;
    };

    ScrollView(Transitions& transitions, Options options);

    // Its origin is the view's top left corner, below the top padding.
    Group& content() { return content_; }
    // 0 at the top, negative when scrolled down.
    double offset() const { return content_.position().y - options_.topPadding; }
    // The target is held to the range. Sends no scroll events.
    void scrollTo(double toOffset, Millis duration);
    void onScroll(std::function<void(const ScrollEvent&)> listener) { listener_ = std::move(listener); }

    Box localBounds() const override;
    void wheel(double distanceDown) override;

private:
    void paintSelf(Canvas& canvas, const PaintState& state) const override;
    void paintScrollBar(Canvas& canvas, const PaintState& state) const;
    Node* pickSelf(Point local, Node* owner) override;

    void drag(const TouchEvent& event);
    void coast(double speedDown);
    void halt();
    double range() const;
    ScrollEvent::Limit setOffset(double toOffset);
    void report(const ScrollEvent& event) const;

    Transitions& transitions_;
    Options options_;
    Group& content_;
    std::function<void(const ScrollEvent&)> listener_;
    std::optional<int> finger_;
    Handle motion_;
    bool isCoasting_ = false;
};

}  // namespace zuvelo::engine
