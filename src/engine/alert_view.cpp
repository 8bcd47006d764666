/*
 * Builds an alert as a shade with a card of texts and a row of buttons on it, and reports the
 * chosen button by its number. The constructor stacks the content downwards from y = 0, and only
 * then knows the height of the card. layOut() must follow, and again for each new screen size, as
 * the shade has no size until then.
 */
#include "engine/alert_view.hpp"

#include <utility>

namespace zuvelo::engine {
namespace {

constexpr double kWidth = 380;
constexpr double kMargin = 26;
constexpr double kGap = 14;
constexpr double kButtonHeight = 50;
constexpr Color kInk{11, 63, 64};
constexpr Color kButton{226, 238, 238};
constexpr Color kButtonPressed{186, 208, 208};

}  // namespace

AlertView::AlertView(const Alert& alert, const Font& font, const Font& boldFont)
    : shade_(add<Rect>(Size{}, kBlack)), panel_(add<Group>()) {
    shade_.setAlpha(0.6);
    shade_.swallowTouches();

    // Added first so that it lies under the texts and buttons, though its size is set last.
    auto& card = panel_.add<Rect>(Size{}, kWhite, 18);
    card.setAnchor(anchor::kTop);
    const double innerWidth = kWidth - 2 * kMargin;
    double y = kMargin;
    const auto addText = [&](const std::string& content, const Font& textFont, double size) {
        auto& text = panel_.addAt<Text>({0, y}, content, TextStyle{textFont, size, kInk, innerWidth});
        text.setAnchor(anchor::kTop);
        y += text.size().height + kGap;
    };
    addText(alert.title, boldFont, 23);
    addText(alert.message, font, 18);
    y += kGap / 2;

    const auto count = static_cast<int>(alert.buttons.size());
    // The gaps go between buttons only. Two buttons share 328 units: the pitch is (328 + 14) / 2 =
    // 171, and each is 157 wide.
    const double pitch = (innerWidth + kGap) / count;
    for (int index = 0; index < count; ++index) {
        const double left = -innerWidth / 2 + index * pitch;
        addButton({left, y, left + pitch - kGap, y + kButtonHeight}, alert.buttons[index], boldFont,
                  [onButton = alert.onButton, index] { onButton(index + 1); });
    }
    card.setSize({kWidth, y + kButtonHeight + kMargin});
}

void AlertView::addButton(const Box& box, const std::string& label, const Font& font,
                          std::function<void()> action) {
    auto& face = panel_.addAt<Rect>(box.center(), Size{box.width(), box.height()}, kButton, 12);
    panel_.addAt<Text>(box.center(), label, TextStyle{font, 18, kInk});
    face.onTouch([&face, action = std::move(action)](const TouchEvent& event) {
        // A finger that slides off the button and lifts there does nothing. A cancelled touch
        // restores the colour but does not act.
        const bool isInside = face.boundsOnScreen().contains(event.position);
        face.setFill(isInside && !event.isOver() ? kButtonPressed : kButton);
        if (isInside && event.phase == TouchPhase::ended) action();
    });
}

void AlertView::layOut(Size screen) {
    moveTo({screen.width / 2, screen.height / 2});
    shade_.setSize(screen);
    // The panel's content starts at its top, so half its height upwards centres it.
    panel_.moveTo({0, -panel_.localBounds().height() / 2});
}

}  // namespace zuvelo::engine
