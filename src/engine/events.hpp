#pragma once

#include <string>

#include "engine/geometry.hpp"

// What happens to the app from outside.
namespace zuvelo::engine {

enum class TouchPhase {
    began,
    moved,
    ended,
    cancelled,  // By the system.
    lost,       // Sent by the engine only: it ended after its target was hidden or covered.
};

struct TouchEvent {
    int id = 0;  // Tells one finger from the others.
    TouchPhase phase = TouchPhase::began;
    Point position;
    Point previous;
    Point start;
    double speedDown = 0;  // Of the last moments, in content units a millisecond.

    bool isOver() const { return phase != TouchPhase::began && phase != TouchPhase::moved; }
};

enum class KeyPhase { down, up };

struct KeyEvent {
    std::string name;  // "back", "escape", "menu", or the character on the key.
    KeyPhase phase = KeyPhase::down;

    bool isBackRelease() const { return phase == KeyPhase::up && (name == "back" || name == "escape"); }
};

enum class SystemEvent { start, suspend, resume, exit };

struct UnhandledError {
    std::string message;
    std::string trace;
};

}  // namespace zuvelo::engine
