#pragma once

#include "engine/geometry.hpp"

namespace zuvelo::engine {

// The real screen in content units. The content area sits in its top left corner.
struct Viewport {
    Size size;
    Insets insets;
    double pixelsPerUnit = 1;

    Box box() const { return {0, 0, size.width, size.height}; }
    Box safeArea() const {
        return {insets.left, insets.top, size.width - insets.right, size.height - insets.bottom};
    }
};

}  // namespace zuvelo::engine
