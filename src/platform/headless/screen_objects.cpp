/*
 * Lets the runtime draw onto a canvas that paints nothing and instead lists each rectangle, image
 * and text in the order it arrives. For texts it also measures how far the lines really reach.
 */
#include "platform/headless/screen_objects.hpp"

#include <algorithm>
#include <utility>

namespace zuvelo::headless {
namespace {

using Kind = ScreenObject::Kind;

class ListingCanvas : public engine::Canvas {
public:
    explicit ListingCanvas(engine::Typesetter& typesetter) : typesetter_(typesetter) {}

    // The engine has left out what lies outside.
    void setClip(const engine::Box& /*clip*/) override {}

    void paint(const engine::RectPaint& rect) override {
        objects.push_back({Kind::rect, rect.box, rect.alpha, rect.fill, "", rect.box});
    }

    void paint(const engine::ImagePaint& image) override {
        objects.push_back(
            {Kind::image, image.box, image.alpha, image.tint, std::string(image.file), image.box});
    }

    void paint(const engine::TextPaint& text) override {
        // Starts inside out so that the first line sets both edges; a text without lines stays
        // that way. Origins and widths are for size 1: in a box from 10 to 110, a line at 0.5 that
        // is 3 wide covers 20 to 80 at size 20.
        engine::Box ink{text.box.right, text.box.top, text.box.left, text.box.bottom};
        for (const engine::TextLine& line : text.lines) {
            const double left = text.box.left + line.origin.x * text.size;
            ink.left = std::min(ink.left, left);
            ink.right = std::max(ink.right, left + typesetter_.width(text.font, line.text) * text.size);
        }
        objects.push_back({Kind::text, text.box, text.alpha, text.fill, std::string(text.text), ink});
    }

    std::vector<ScreenObject> objects;

private:
    engine::Typesetter& typesetter_;
};

}  // namespace

std::vector<ScreenObject> screenObjects(engine::Runtime& runtime) {
    ListingCanvas canvas(runtime.ports.typesetter);
    runtime.draw(canvas);
    // A member of a local is not moved by itself on return, so this spares a copy of the list.
    return std::move(canvas.objects);
}

}  // namespace zuvelo::headless
