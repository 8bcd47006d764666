/*
 * Compares the viewport with the content area, turned to match the orientation, and packs the
 * result into DeviceMetrics.
 */
#include "mod/metrics.hpp"

#include <utility>

#include "config.hpp"

namespace zuvelo::mod {

DeviceMetrics measureDevice(const engine::Viewport& viewport, engine::Orientation orientation) {
    engine::Size base{kContentWidth, kContentHeight};
    if (engine::isLandscape(orientation)) std::swap(base.width, base.height);

    engine::Insets insets = viewport.insets;
    // After the swap, insetOverwrite.left holds the viewport's right inset, so tileInset() gives
    // the inset of that same side in both landscape directions.
    if (orientation == engine::Orientation::landscapeLeft) std::swap(insets.left, insets.right);

    return {.deviceOrientation = orientation,
            .screen = viewport.size,
            .safeArea = {viewport.safeArea().width(), viewport.safeArea().height()},
            .deviceWidthExtra = viewport.size.width - base.width,
            .deviceHeightExtra = viewport.size.height - base.height,
            .insetOverwrite = insets};
}

}  // namespace zuvelo::mod
