#pragma once

#include <optional>

#include "engine/geometry.hpp"
#include "platform/desktop/drawing/bitmap.hpp"

namespace zuvelo::desktop {

// The mask of a rounded rectangle, or of a border just inside its edge. All measures are pixels.
Bitmap roundedRectMask(const engine::Box& box, double radius, std::optional<double> border);

}  // namespace zuvelo::desktop
