/*
 * Works out the box that a shape covers around its position and hands it to the canvas as a paint
 * command. Shape::paintSelf maps the local box to the screen and drops a shape that misses the
 * clip, so paintBox gets a box already in screen units. Lengths outside the box, such as a corner
 * radius, still have to be scaled there.
 */
#include "engine/shapes.hpp"

namespace zuvelo::engine {

Box Shape::localBounds() const {
    const double left = -anchor_.x * size_.width;
    const double top = -anchor_.y * size_.height;
    return {left, top, left + size_.width, top + size_.height};
}

void Shape::paintSelf(Canvas& canvas, const PaintState& state) const {
    const Box box = state.toScreen.apply(localBounds());
    if (box.overlaps(state.clip)) paintBox(canvas, box, state);
}

void Rect::setStroke(double width, Color color) {
    change(strokeWidth_, width);
    change(stroke_, color);
}

void Rect::paintBox(Canvas& canvas, const Box& box, const PaintState& state) const {
    canvas.paint(RectPaint{.box = box,
                           .fill = fill(),
                           .alpha = state.alpha,
                           .cornerRadius = cornerRadius_ * state.toScreen.scale,
                           .strokeWidth = strokeWidth_ * state.toScreen.scale,
                           .stroke = stroke_});
}

Box Image::localBounds() const {
    Box box = Shape::localBounds();
    // Each pass maps a point (x, y) to (-y, x), a clockwise quarter turn with y pointing down:
    // {-10, 0, 10, 5} becomes {-5, -10, 0, 10}.
    for (int turn = 0; turn < quarterTurns_; ++turn) box = {-box.bottom, box.left, -box.top, box.right};
    return box;
}

void Image::paintBox(Canvas& canvas, const Box& box, const PaintState& state) const {
    canvas.paint(ImagePaint{
        .box = box, .file = file_, .tint = fill(), .alpha = state.alpha, .quarterTurns = quarterTurns_});
}

}  // namespace zuvelo::engine
