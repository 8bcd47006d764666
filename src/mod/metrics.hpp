#pragma once

#include "engine/orientation.hpp"
#include "engine/viewport.hpp"

namespace zuvelo::mod {

// The real screen, measured against the content area. Every layout is reckoned from these.
struct DeviceMetrics {
    engine::Orientation deviceOrientation = engine::Orientation::portrait;  // Never a flat one.
    engine::Size screen;
    engine::Size safeArea;
    double deviceWidthExtra = 0;
    double deviceHeightExtra = 0;
    engine::Insets insetOverwrite;

    bool isLandscape() const { return engine::isLandscape(deviceOrientation); }
    engine::Point center() const { return {screen.width / 2, screen.height / 2}; }
    // Turned like the device, in the top left corner of the screen.
    engine::Size contentArea() const {
        return {screen.width - deviceWidthExtra, screen.height - deviceHeightExtra};
    }

    // How far a grid of tiles is indented in landscape, where its scroll view is shifted by both insets.
    double tileInset() const {
        return deviceOrientation == engine::Orientation::landscapeRight ? insetOverwrite.right
                                                                        : insetOverwrite.left;
    }
};

DeviceMetrics measureDevice(const engine::Viewport& viewport, engine::Orientation orientation);

}  // namespace zuvelo::mod
