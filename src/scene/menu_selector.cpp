/*
 * Builds a centred row of buttons that carry stars or a grid size, and shows which one is chosen.
 * A tap only reports its value through onChoose; the mark moves when the owner calls select(), so
 * a new row has no mark until then.
 */
#include "scene/menu_selector.hpp"

#include <fmt/core.h>

namespace zuvelo::scene {
namespace {

struct RowLook {
    const char* image;
    const char* selectedImage;
    Size button;
    Size overlay;
    double oddPitch;  // With an odd number of buttons.
};

constexpr double kEvenPitch = 94;

RowLook lookOf(SelectorRow::Kind kind) {
    return kind == SelectorRow::Kind::sizes
               ? RowLook{"btn_size.png", "btn_size_active.png", {84, 39}, {80, 49}, 90}
               : RowLook{"btn_stars.png", "btn_stars_active.png", {89, 39}, {70, 60}, 95};
}

// Of one of `count` things in a row that is centred on 0.
double centredX(int index, int count, double pitch) {
    // Four buttons at a pitch of 94 lie at -141, -47, 47 and 141; five at a pitch of 90 run from
    // -180 to 180, with the middle one on 0.
    return (index - (count - 1) / 2.0) * pitch;
}

void addStars(Group& face, int count) {
    for (int star = 0; star < count; ++star) {
        face.addAt<Image>({centredX(star, count, 14), 0}, ui::imagePath("btn_stars_star.png"), Size{10, 10});
    }
}

}  // namespace

SelectorRow::SelectorRow(Services& services, Kind kind, const std::vector<int>& values,
                         const std::function<void(int value)>& onChoose)
    : kind_(kind) {
    const RowLook look = lookOf(kind);
    const auto count = static_cast<int>(values.size());
    for (int index = 0; index < count; ++index) {
        const int value = values[index];
        // Each button gets its own copy of onChoose, which is only a reference to the caller's
        // function here.
        auto& control = addAt<ui::Control>(
            {centredX(index, count, count % 2 == 0 ? kEvenPitch : look.oddPitch), 0}, services,
            ui::ControlLook{look.image, look.button}, [onChoose, value] { onChoose(value); });
        if (kind == Kind::sizes) {
            control.face().add<Text>(fmt::format("{0}x{0}", value),
                                     ui::labelStyle(services, mod::color_txt2));
        } else {
            addStars(control.face(), value);
        }

        auto& overlay = control.add<Rect>(look.overlay, engine::kWhite, 10);
        overlay.setStroke(1, engine::kWhite);
        overlay.setAlpha(0);
        overlay.swallowTouches();
        buttons_.push_back({value, control, overlay});
    }
}

void SelectorRow::select(double value) {
    const RowLook look = lookOf(kind_);
    for (const Button& button : buttons_) {
        const bool isSelected = button.value == value;
        button.control.setImage(isSelected ? look.selectedImage : look.image);
        // An alpha of 0.01 is all but invisible yet lets the overlay take touches, while at 0 they
        // go to the button below.
        button.overlay.setAlpha(isSelected ? 0.01 : 0);
    }
}

}  // namespace zuvelo::scene
