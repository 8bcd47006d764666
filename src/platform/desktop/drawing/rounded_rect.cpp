/*
 * Computes a mask for a rounded rectangle from the signed distance between each pixel's centre and
 * the shape's edge. Coverage falls from full to none over one pixel, with half at the edge itself,
 * which makes the outline smooth. A border is the shape's coverage minus that of the same shape
 * moved inwards by the border's width.
 */
#include "platform/desktop/drawing/rounded_rect.hpp"

#include <algorithm>
#include <cmath>

namespace zuvelo::desktop {
namespace {

// Negative inside.
double distanceToEdge(engine::Point point, const engine::Box& box, double radius) {
    const double x = std::abs(point.x - box.center().x) - box.width() / 2 + radius;
    const double y = std::abs(point.y - box.center().y) - box.height() / 2 + radius;
    return (x > 0 && y > 0 ? std::hypot(x, y) : std::max(x, y)) - radius;
}

double coverageAt(double distance) {
    return std::clamp(0.5 - distance, 0.0, 1.0);
}

}  // namespace

Bitmap roundedRectMask(const engine::Box& box, double radius, std::optional<double> border) {
    // A corner cannot take more than half the shorter side: radius 20 in a 30x10 box becomes 5.
    radius = std::min({radius, box.width() / 2, box.height() / 2});
    Bitmap mask(Bitmap::Format::mask,
                {0, 0, static_cast<int>(std::ceil(box.right)), static_cast<int>(std::ceil(box.bottom))});
    for (int y = 0; y < mask.box().height(); ++y) {
        const auto row = mask.row<std::uint8_t>(y);
        for (int x = 0; x < mask.box().width(); ++x) {
            const double distance = distanceToEdge({x + 0.5, y + 0.5}, box, radius);
            const double hole = border ? coverageAt(distance + *border) : 0;
            row[x] = std::lround(255 * (coverageAt(distance) - hole));
        }
    }
    return mask;
}

}  // namespace zuvelo::desktop
