/*
 * Follows one finger from press to release and tells the owner's handlers what to show and when to
 * act. addPressCycle installs a PressCycle as a node's touch handler, where it keeps the finger
 * and whether it is still inside. addTilePressCycle builds on it for tiles in a scroll view, which
 * may hand the touch to the view.
 */
#include "ui/press_cycle.hpp"

#include <cmath>
#include <optional>
#include <utility>

namespace zuvelo::ui {
namespace {

using engine::TouchEvent;
using engine::TouchPhase;

constexpr double kScrollThreshold = 10;

class PressCycle {
public:
    PressCycle(engine::Node& target, PressHandlers handlers)
        : target_(target), handlers_(std::move(handlers)) {}

    void operator()(const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
            // After this, events are matched with finger_: while it is empty no id equals it, so a
            // finger that was replaced or released is ignored.
            begin(event);
        } else if (event.id == finger_) {
            event.isOver() ? end(event) : follow(event);
        }
    }

private:
    // A second finger takes the press over, so that two fingers act once.
    void begin(const TouchEvent& event) {
        finger_ = event.id;
        isButtonPressed_ = true;
        if (handlers_.onPress) handlers_.onPress();
        showPressed(true);
    }

    void follow(const TouchEvent& event) {
        // Worked out anew on each move, so a finger that comes back inside can still act on
        // release.
        isButtonPressed_ = target_.boundsOnScreen().contains(event.position);
        if (isButtonPressed_) return;
        showPressed(false);
        if (handlers_.onMoveOutside) handlers_.onMoveOutside(event);
    }

    void end(const TouchEvent& event) {
        // A platform may report a release far away without any move before it.
        const bool hasLeft =
            event.position != event.previous && !target_.boundsOnScreen().contains(event.position);
        finger_.reset();
        showPressed(false);
        // A lost touch does not act. Other endings, a cancelled one included, reach onRelease,
        // which is called unchecked and so must be set.
        if (isButtonPressed_ && !hasLeft && event.phase != TouchPhase::lost) handlers_.onRelease(event);
    }

    void showPressed(bool isPressed) const {
        if (handlers_.showPressed) handlers_.showPressed(isPressed);
    }

    engine::Node& target_;
    PressHandlers handlers_;
    std::optional<int> finger_;
    bool isButtonPressed_ = false;
};

}  // namespace

void addPressCycle(engine::Node& target, PressHandlers handlers) {
    target.onTouch(PressCycle(target, std::move(handlers)));
}

void addTilePressCycle(Services& services, engine::Node& tile, std::vector<PressLook*> looks,
                       ScrollView& view, std::function<void()> action) {
    const auto showPressed = [looks = std::move(looks)](bool isPressed) {
        for (PressLook* look : looks) look->setPressed(isPressed);
    };
    const auto scrollInstead = [&services, &view](const TouchEvent& event) {
        // Runs while the finger is off the tile, and counts vertical distance from the start: from
        // 300 to 311 hands the touch over, to 310 does not.
        if (std::abs(event.position.y - event.start.y) > kScrollThreshold) {
            services.runtime.touches.handOver(event, view);
        }
    };
    const auto act = [&services, action = std::move(action)](const TouchEvent&) {
        // The click waits for the release, unlike a Control's, so a drag that turns into scrolling
        // stays silent.
        services.playSound(kClickSound);
        action();
    };
    addPressCycle(tile, {.showPressed = showPressed, .onMoveOutside = scrollInstead, .onRelease = act});
}

}  // namespace zuvelo::ui
