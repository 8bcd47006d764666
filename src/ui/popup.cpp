/*
 * Runs the life of a modal popup: open slides the block up while the overlay darkens, and close,
 * giveWay and slideOut send it down again and hide the popup once it is gone. isOpen_ turns false
 * as soon as the way out begins, which makes a second closing call do nothing. layOut must have
 * set the place and scale before the popup is shown, and moves an open one at once. QuestionPopup
 * adds a text and two buttons that close it before they act.
 */
#include "ui/popup.hpp"

#include <algorithm>
#include <utility>

namespace zuvelo::ui {
namespace {

constexpr double kBlockWidth = 466;
constexpr engine::Millis kSlideTime{200};

}  // namespace

double tallBlockScale(const DeviceMetrics& metrics, double keptFree) {
    if (!metrics.isLandscape()) return 1;
    // A landscape screen 320 high without extras or insets gives 275 / 640 = 0.43, which makes the
    // block of 606 about 260 high.
    return (metrics.screen.height - 45 - keptFree - metrics.deviceHeightExtra / 2 -
            metrics.insetOverwrite.bottom) /
           640;
}

Popup::Popup(Services& services, const Block& block, const std::string& headingKey)
    : services_(services), overlay_(add<Rect>(Size{}, engine::kBlack)), content_(add<Group>()) {
    setVisible(false);
    overlay_.setAlpha(mod::overlay_alpha);
    // Keeps touches beside the block from reaching whatever lies under the popup.
    overlay_.swallowTouches();
    content_.add<Image>(imagePath(block.image), Size{kBlockWidth, block.height});
    content_.addAt<Text>({0, 33 - block.height / 2}, services.str(headingKey),
                         TextStyle{services.fonts.medium, 35, mod::color_popup_hd, 390});
}

Text& Popup::addBodyText(double y, std::string text, const engine::Font& font, double size, double width) {
    return content_.addAt<Text>({0, y}, std::move(text), TextStyle{font, size, mod::color_popup_text, width});
}

Control& Popup::addButton(Point position, const std::string& labelKey, Action action) {
    auto& button = content_.addAt<Control>(position, services_, ControlLook{"btn_medium_blue.png", {204, 49}},
                                           std::move(action));
    button.face().add<Text>(services_.str(labelKey), labelStyle(services_, mod::color_popup_btn));
    return button;
}

void Popup::addCloseControl(Action onClose) {
    content_.addAt<Control>({213, -277}, services_, ControlLook{"btn_close.png"},
                            [this, onClose = std::move(onClose)] {
                                close();
                                if (onClose) onClose();
                            });
}

Group& Popup::addScrollingPage(Group& parent, double top, double topPadding, double bottomPadding) {
    // A tall block ends at 606 / 2 = 303, so the page stops 16 short of its edge. From a top of
    // -232 it is 519 high.
    constexpr double kBottom = 287;
    auto& view =
        parent.addAt<ScrollView>({0, top}, services_.runtime.transitions,
                                 ScrollView::Options{.size = {443, kBottom - top},
                                                     .topPadding = topPadding,
                                                     .bottomPadding = bottomPadding,
                                                     .scrollBar = imagePath("widget_scrollbar_1.png")});
    addMoreArrow(parent, {207, 272});
    return view.content();
}

void Popup::open() {
    if (alpha() == 0) content_.moveTo({0, services_.myData.metrics.screen.height});
    isOpen_ = true;
    setVisible(true);
    toFront();
    // Undoes what slideOut switched off.
    content_.setTouchable(true);
    // At alpha 0 the overlay would let a touch through until the fade's first frame.
    overlay_.setAlpha(std::max(overlay_.alpha(), 0.01));
    fadeOverlay(mod::overlay_alpha, kSlideTime);
    slide_ = services_.runtime.transitions.slide(
        content_, openY_, {.duration = kSlideTime, .easing = engine::Easing::slowingDown});
}

void Popup::close() {
    // The fade must come before slideOut, which clears isOpen_. A popup already on its way out
    // keeps the fade it has.
    if (isOpen_) fadeOverlay(0, kSlideTime);
    slideOut();
}

void Popup::giveWay() {
    // The slide hides the popup after 200 ms, when this fade of 400 ms is still under way. By then
    // the overlay of a popup opened at the same time has reached its full darkness.
    if (isOpen_) fadeOverlay(0, 2 * kSlideTime);
    slideOut();
}

void Popup::slideOut(Action onGone) {
    // A popup that is not open returns here, and onGone is then not called.
    if (!std::exchange(isOpen_, false)) return;
    content_.setTouchable(false);  // A double tap must not act twice.
    slide_ = services_.runtime.transitions.slide(
        content_, services_.myData.metrics.screen.height,
        {.duration = kSlideTime, .onComplete = [this, onGone = std::move(onGone)] {
             setVisible(false);
             if (onGone) onGone();
         }});
}

void Popup::fadeOverlay(double toAlpha, engine::Millis duration) {
    fade_ = services_.runtime.transitions.fade(overlay_, toAlpha, {.duration = duration});
}

void Popup::layOut(double contentScale, double openY) {
    const DeviceMetrics& metrics = services_.myData.metrics;
    moveTo(metrics.center());
    overlay_.setSize(metrics.screen);
    content_.setScale(contentScale);
    openY_ = openY;
    if (!isOpen_) return;
    // A slide under way was started for the old layout, so its handle is dropped and the block put
    // straight at the new height.
    slide_ = {};
    content_.moveTo({0, openY});
}

QuestionPopup::QuestionPopup(Services& services, const std::string& headingKey, std::string question,
                             Answer left, Answer right)
    : Popup(services, kSmallBlock, headingKey),
      question_(addBodyText(-15, std::move(question), services.fonts.medium, 25)) {
    // Buttons 204 wide at 107 either side of the centre leave a gap of 10 between them.
    addAnswer(-kButtonX, std::move(left));
    addAnswer(kButtonX, std::move(right));
}

void QuestionPopup::addAnswer(double x, Answer answer) {
    Control& button = addButton({x, 90}, answer.labelKey, [this, action = std::move(answer.action)] {
        close();
        // An answer without an action just closes the popup.
        if (action) action();
    });
    if (answer.isFinal) button.requireRealRelease();
}

}  // namespace zuvelo::ui
