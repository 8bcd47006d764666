#pragma once

#include <functional>
#include <string>

#include "ui/elements.hpp"

namespace zuvelo::ui {

using Action = std::function<void()>;

struct ControlLook {
    std::string image;
    Size size{49, 49};
    std::string sound = kClickSound;
};

// A button: it clicks, darkens and shrinks under the finger, and acts on release.
class Control : public Group {
public:
    Control(Services& services, const ControlLook& look, Action action);

    // For a label or whatever else lies on the image and darkens with it.
    Group& face() { return face_; }
    void setImage(const std::string& name) { image_.setFile(imagePath(name)); }
    void setRestScale(double restScale);
    // For what cannot be undone: a touch that the system cancels then does not count as a release.
    void requireRealRelease() { needsRealRelease_ = true; }

private:
    void showPressed(bool isPressed);

    Image& image_;
    Group& face_;
    PressLook& active_;
    double restScale_ = 1;
    bool needsRealRelease_ = false;
};

// The style of a control's label.
inline TextStyle labelStyle(const Services& services, Color color) {
    return {services.fonts.bold, 16, color};
}

}  // namespace zuvelo::ui
