/*
 * Creates the backdrop and the two bands and places them anew for each screen size. The bands have
 * no size until layOut gives them one, so it has to run before landscapeRoom, which measures them
 * where they stand.
 */
#include "puzzle/scenery.hpp"

namespace zuvelo::puzzle {

Scenery::Scenery()
    : bg_(add<ui::Backdrop>("background_green.jpg")),
      bg_top_puzzle_(add<Image>(ui::imagePath("bg_top.png"), Size{})),
      bg_bottom_puzzle_(add<Image>(ui::imagePath("bg_bottom.png"), Size{})) {
    bg_top_puzzle_.setAnchor(anchor::kTop);
    bg_bottom_puzzle_.setAnchor(anchor::kBottomLeft);
}

void Scenery::layOut(const DeviceMetrics& metrics) {
    const auto [W, H] = metrics.screen;
    const engine::Insets& insets = metrics.insetOverwrite;
    bg_.layOut(metrics);
    bg_top_puzzle_.setSize({W, 205});
    bg_top_puzzle_.setRotation(metrics.isLandscape() ? -90 : 0);
    bg_bottom_puzzle_.setRotation(metrics.isLandscape() ? -90 : 0);

    if (metrics.isLandscape()) {
        // The band's 205 units now run sideways from -135, so without an inset its inner edge lies
        // at 70.
        bg_top_puzzle_.moveTo({-135 + 1.5 * insets.left, H / 2});
        bg_bottom_puzzle_.setSize({W, 327 + 1.5 * insets.left});
        bg_bottom_puzzle_.moveTo({W + 80, H});
    } else {
        bg_top_puzzle_.moveTo({W / 2, -135 + insets.top});
        bg_bottom_puzzle_.setSize({W, 327});
        // Without a height extra, 90 of the band's 327 units hang below the screen and 237 show.
        bg_bottom_puzzle_.moveTo({0, H + 90 - metrics.deviceHeightExtra / 4});
    }
}

Box Scenery::landscapeRoom(const DeviceMetrics& metrics) const {
    return {bg_top_puzzle_.boundsInParent().right, 0, bg_bottom_puzzle_.boundsInParent().left,
            metrics.screen.height};
}

}  // namespace zuvelo::puzzle
