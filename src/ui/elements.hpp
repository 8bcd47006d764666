#pragma once

#include <string>

#include "engine/scroll_view.hpp"
#include "engine/shapes.hpp"
#include "engine/text.hpp"
#include "mod/services.hpp"

// The names that every screen builds with, and the smallest things that several of them have.
namespace zuvelo {

namespace anchor = engine::anchor;
using engine::Box;
using engine::Color;
using engine::Group;
using engine::Image;
using engine::Point;
using engine::Rect;
using engine::ScrollView;
using engine::Size;
using engine::Text;
using engine::TextStyle;
using mod::DeviceMetrics;
using mod::PuzzleType;
using mod::Services;

namespace ui {

inline constexpr const char* kClickSound = "click.mp3";

inline std::string imagePath(const std::string& name) {
    return mod::imgDir + name;
}

// A black copy of an image, to be laid over it. It is shown while the image is pressed.
class PressLook : public Image {
public:
    PressLook(const std::string& name, Size size) : Image(imagePath(name), size, engine::kBlack) {
        setAlpha(0);
    }

    void setPressed(bool isPressed) { setAlpha(isPressed ? mod::active_alpha : 0); }
};

// A portrait picture that covers the screen, and lies on its side in landscape.
class Backdrop : public Image {
public:
    explicit Backdrop(const std::string& name) : Image(imagePath(name), {}) {}

    void layOut(const DeviceMetrics& metrics) {
        const Size screen = metrics.screen;
        setRotation(metrics.isLandscape() ? -90 : 0);
        setSize(metrics.isLandscape() ? Size{screen.height, screen.width} : screen);
        moveTo(metrics.center());
    }
};

// Says that there is more to scroll to.
inline void addMoreArrow(Group& parent, Point position) {
    parent.addAt<Image>(position, imagePath("icon_arrowdown.png"), Size{20, 20});
}

}  // namespace ui
}  // namespace zuvelo
