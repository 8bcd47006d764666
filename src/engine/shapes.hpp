#pragma once

#include <string>

#include "engine/node.hpp"

// The leaves of the display tree: rectangles and images.
namespace zuvelo::engine {

// The point of a shape that lies on its position, in fractions of its size.
namespace anchor {
inline constexpr Point kCenter{0.5, 0.5};
inline constexpr Point kTop{0.5, 0};
inline constexpr Point kBottom{0.5, 1};
inline constexpr Point kRight{1, 0.5};
inline constexpr Point kTopLeft{0, 0};
inline constexpr Point kBottomLeft{0, 1};
}  // namespace anchor

// What a rectangle and an image share: a box of a size, placed by its anchor, and a fill.
class Shape : public Node {
public:
    Size size() const { return size_; }
    void setSize(Size size) { change(size_, size); }
    void setAnchor(Point anchor) { change(anchor_, anchor); }
    void setFill(Color fill) { change(fill_, fill); }

    Box localBounds() const override;

protected:
    Shape(Size size, Color fill) : size_(size), fill_(fill) {}

    Color fill() const { return fill_; }
    // Called only when the shape's box on the screen is in view.
    virtual void paintBox(Canvas& canvas, const Box& box, const PaintState& state) const = 0;

private:
    void paintSelf(Canvas& canvas, const PaintState& state) const final;

    Size size_;
    Point anchor_ = anchor::kCenter;
    Color fill_;
};

// A filled box, with rounded corners and a stroke if asked.
class Rect : public Shape {
public:
    explicit Rect(Size size, Color fill = kWhite, double cornerRadius = 0)
        : Shape(size, fill), cornerRadius_(cornerRadius) {}

    void setStroke(double width, Color color);

private:
    void paintBox(Canvas& canvas, const Box& box, const PaintState& state) const override;

    double cornerRadius_;
    double strokeWidth_ = 0;
    Color stroke_;
};

// A picture file stretched to a size. Its fill tints it.
class Image : public Shape {
public:
    Image(std::string file, Size size, Color tint = kWhite) : Shape(size, tint), file_(std::move(file)) {}

    void setFile(const std::string& file) { change(file_, file); }
    // Clockwise about the anchor, in whole quarter turns.
    void setRotation(int degrees) { change(quarterTurns_, (degrees / 90 % 4 + 4) % 4); }

    Box localBounds() const override;

private:
    void paintBox(Canvas& canvas, const Box& box, const PaintState& state) const override;

    std::string file_;
    int quarterTurns_ = 0;
};

}  // namespace zuvelo::engine
