#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/geometry.hpp"
#include "platform/desktop/drawing/bitmap.hpp"

// A picture as the list of steps that paint it, so that two pictures can be compared before either is
// painted.
namespace zuvelo::desktop {

// Lays a plain colour, a colour through a mask, or an image over what is below.
struct Stamp {
    PixelBox area;
    std::uint8_t alpha = 0;
    engine::Color color;                   // Means nothing to an image.
    std::shared_ptr<const Bitmap> bitmap;  // The mask or the image.
    PixelBox bitmapBox;                    // Where all of the bitmap would lie.

    bool operator==(const Stamp&) const = default;
};

using Frame = std::vector<Stamp>;  // Bottom to top.

// A box outside which the two frames look the same.
PixelBox changedArea(const Frame& before, const Frame& after);

// Paints that area of the target anew, on transparent black.
void paintFrame(const Frame& frame, const PixelBox& area, Bitmap& target);

}  // namespace zuvelo::desktop
