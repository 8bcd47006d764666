/*
 * Plain values for places, sizes, areas and colours, with the arithmetic that layout, hit tests
 * and drawing need. Nothing here checks its input: a Box is taken to have left <= right and top <=
 * bottom, and its operations return new values.
 */
#pragma once

#include <algorithm>
#include <cstdint>

// The small value types of the picture. The y axis points down.
namespace zuvelo::engine {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool operator==(const Box&) const = default;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }

    // The edges count as inside.
    bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    // Two opposite corners are enough, as both boxes are parallel to the axes.
    bool encloses(const Box& b) const { return contains({b.left, b.top}) && contains({b.right, b.bottom}); }
    // Unlike in contains(), the edges do not count: boxes that only touch do not overlap.
    bool overlaps(const Box& b) const {
        return b.left < right && b.right > left && b.top < bottom && b.bottom > top;
    }
    Box joinedWith(const Box& b) const {
        return {std::min(left, b.left), std::min(top, b.top), std::max(right, b.right),
                std::max(bottom, b.bottom)};
    }
    // Boxes that lie apart give a negative size: 0 to 10 clipped to 20 to 30 runs from 20 to 10.
    // Ask overlaps() first where that matters.
    Box clippedTo(const Box& b) const {
        return {std::max(left, b.left), std::max(top, b.top), std::min(right, b.right),
                std::min(bottom, b.bottom)};
    }
};

// The order is top, left, bottom, right, while a Box begins with left.
struct Insets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    bool operator==(const Insets&) const = default;
};

// Maps a node's own coordinates to those of an ancestor.
struct Transform {
    Point origin;
    double scale = 1;

    Point apply(Point p) const { return {origin.x + p.x * scale, origin.y + p.y * scale}; }
    Box apply(const Box& b) const {
        return {origin.x + b.left * scale, origin.y + b.top * scale, origin.x + b.right * scale,
                origin.y + b.bottom * scale};
    }
    // The result applies `inner` first. Origin 10 and scale 2 around origin 5 and scale 3 give
    // origin 20 and scale 6: 1 maps to 26, as it does in two steps.
    Transform apply(const Transform& inner) const { return {apply(inner.origin), scale * inner.scale}; }
};

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

// Pixels per content unit: the content area, turned like the screen, just fits into it.
inline double letterboxScale(Size pixels, Size portraitContent) {
    // Short side goes with width and long side with height. For content of 480 by 800, 800 by 1200
    // pixels give min(1.67, 1.5) = 1.5, and so do 1200 by 800.
    return std::min(std::min(pixels.width, pixels.height) / portraitContent.width,
                    std::max(pixels.width, pixels.height) / portraitContent.height);
}

}  // namespace zuvelo::engine
