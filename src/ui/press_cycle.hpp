#pragma once

#include <functional>
#include <vector>

#include "ui/elements.hpp"

// How a finger presses something: it acts on release, unless the finger has slid off.
namespace zuvelo::ui {

// Only the last is required.
struct PressHandlers {
    std::function<void()> onPress;
    // Once it has slid off, a press shows no more, even if it slides back and counts again.
    std::function<void(bool isPressed)> showPressed;
    std::function<void(const engine::TouchEvent&)> onMoveOutside;
    // Also for a touch that the system cancels.
    std::function<void(const engine::TouchEvent&)> onRelease;
};

void addPressCycle(engine::Node& target, PressHandlers handlers);

// The press of a tile in a scroll view: it clicks only when it acts, and a finger that leaves it
// upwards or downwards goes on to scroll the view.
void addTilePressCycle(Services& services, engine::Node& tile, std::vector<PressLook*> looks,
                       ScrollView& view, std::function<void()> action);

}  // namespace zuvelo::ui
