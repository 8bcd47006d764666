/*
 * Turns a press cycle into a button: a press plays the sound, darkens and shrinks the group, and a
 * release restores it and runs the action.
 */
#include "ui/control.hpp"

#include <utility>

#include "ui/press_cycle.hpp"

namespace zuvelo::ui {
namespace {

constexpr double kPressShrink = 0.05;

}  // namespace

Control::Control(Services& services, const ControlLook& look, Action action)
    : image_(add<Image>(imagePath(look.image), look.size)),
      face_(add<Group>()),
      active_(add<PressLook>(look.image, look.size)) {
    const auto release = [this, action = std::move(action)](const engine::TouchEvent& event) {
        // The flag is read at release time, so requireRealRelease also works on a control that is
        // already built.
        if (event.phase == engine::TouchPhase::ended || !needsRealRelease_) action();
    };
    addPressCycle(*this, {.onPress = [&services, sound = look.sound] { services.playSound(sound); },
                          .showPressed = [this](bool isPressed) { showPressed(isPressed); },
                          .onRelease = release});
}

void Control::setRestScale(double restScale) {
    restScale_ = restScale;
    setScale(restScale);
}

void Control::showPressed(bool isPressed) {
    active_.setPressed(isPressed);
    // Shrinks from the rest scale, so 0.9 goes to 0.85 and back to 0.9, not to 1.
    setScale(isPressed ? restScale_ - kPressShrink : restScale_);
}

}  // namespace zuvelo::ui
