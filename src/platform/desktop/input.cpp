/*
 * Translates SDL events into touch, wheel and key calls on the runtime, and ignores the other
 * kinds. Places are converted to the units of the runtime's viewport, which is read afresh for
 * each event. The left mouse button acts as a finger with an id of its own, so mouse and touch
 * take the same path.
 */
#include "platform/desktop/input.hpp"

#include <string>

namespace zuvelo::desktop {
namespace {

using engine::TouchPhase;

constexpr int kMouseFinger = -1;
constexpr double kUnitsPerWheelNotch = 60;

// Empty for a key that means nothing to the app.
std::string keyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
            return "escape";
        case SDLK_AC_BACK:
            return "back";
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return "menu";
        default:
            // Printable ASCII keys are named by their own character. SDL's codes for letters are
            // the lower-case ones, so the A key gives "a" with or without Shift.
            return key >= ' ' && key <= '~' ? std::string(1, static_cast<char>(key)) : "";
    }
}

}  // namespace

void forwardInput(const SDL_Event& event, engine::Size windowSize, engine::Runtime& runtime) {
    const engine::Size screen = runtime.viewport().size;
    const auto mouseAt = [&](int x, int y) {
        // In a window 800 wide with a viewport 400 wide, x = 200 becomes 100.
        return engine::Point{x * screen.width / windowSize.width, y * screen.height / windowSize.height};
    };
    const auto button = [&](TouchPhase phase) {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        runtime.touch(kMouseFinger, phase, mouseAt(event.button.x, event.button.y));
    };
    const auto finger = [&](TouchPhase phase) {
        // SDL gives finger places as fractions of the window, so the window's size is not needed
        // here.
        runtime.touch(static_cast<int>(event.tfinger.fingerId), phase,
                      {event.tfinger.x * screen.width, event.tfinger.y * screen.height});
    };
    const auto key = [&](engine::KeyPhase phase) {
        const std::string name = keyName(event.key.keysym.sym);
        // A held key repeats its down event; only the first is passed on.
        if (event.key.repeat == 0 && !name.empty()) runtime.key({name, phase});
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            return button(TouchPhase::began);
        case SDL_MOUSEBUTTONUP:
            return button(TouchPhase::ended);
        case SDL_MOUSEMOTION:
            // Without the left button the mouse merely hovers, and no touch is under way to be
            // moved.
            if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return;
            return runtime.touch(kMouseFinger, TouchPhase::moved, mouseAt(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            // SDL counts scrolling away from the user as positive. The sign is turned, so one
            // notch that way gives -60.
            return runtime.wheel(mouseAt(event.wheel.mouseX, event.wheel.mouseY),
                                 -event.wheel.preciseY * kUnitsPerWheelNotch);
        case SDL_FINGERDOWN:
            return finger(TouchPhase::began);
        case SDL_FINGERMOTION:
            return finger(TouchPhase::moved);
        case SDL_FINGERUP:
            return finger(TouchPhase::ended);
        case SDL_KEYDOWN:
            return key(engine::KeyPhase::down);
        case SDL_KEYUP:
            return key(engine::KeyPhase::up);
        default:
            return;
    }
}

}  // namespace zuvelo::desktop
