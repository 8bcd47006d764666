/*
 * Holds the bar's picture and up to two controls, and places them from the current device metrics.
 * Controls are added first; layOut then positions them, and must run again whenever the metrics
 * change.
 */
#include "ui/header_bar.hpp"

#include <utility>

namespace zuvelo::ui {

HeaderBar::HeaderBar(Services& services, const std::string& image)
    : services_(services), bar_(add<Image>(imagePath(image), Size{})) {
    bar_.setAnchor(anchor::kTopLeft);
}

void HeaderBar::addLeftControl(const std::string& image, Action action) {
    left_ = &add<Control>(services_, ControlLook{image}, std::move(action));
}

void HeaderBar::addRightControl(const std::string& image, Action action) {
    right_ = &add<Control>(services_, ControlLook{image}, std::move(action));
}

double HeaderBar::itemY() const {
    const DeviceMetrics& metrics = services_.myData.metrics;
    return metrics.isLandscape() ? 28 : 33 + metrics.insetOverwrite.top;
}

double HeaderBar::itemScale() const {
    return services_.myData.metrics.isLandscape() ? 0.9 : 1;
}

void HeaderBar::layOut() {
    const DeviceMetrics& metrics = services_.myData.metrics;
    bar_.setSize({metrics.screen.width, 205});
    // The picture is 205 high and mostly above the screen: 60 of it shows in landscape, 70 plus
    // the top inset in portrait.
    bar_.moveTo({0, metrics.isLandscape() ? -145 : -135 + metrics.insetOverwrite.top});

    const double margin = 33 + metrics.deviceWidthExtra / 8;
    const engine::Insets insets = metrics.isLandscape() ? metrics.insetOverwrite : engine::Insets{};
    const auto place = [this](Control* control, double x) {
        // An end without a control is skipped; the start screen fills the left one alone.
        if (!control) return;
        control->moveTo({x, itemY()});
        // The rest scale, not the plain scale, so that a press returns to this size.
        control->setRestScale(itemScale());
    };
    place(left_, margin + insets.left);
    place(right_, metrics.screen.width - margin - insets.right);
}

}  // namespace zuvelo::ui
