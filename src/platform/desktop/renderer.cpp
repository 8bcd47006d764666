/*
 * Turns a drawing callback into a recorded frame, and for offscreen use paints that frame onto a
 * bitmap kept between calls. Measuring and recording share the same typefaces, so texts are laid
 * out with the fonts they are drawn in.
 */
#include "platform/desktop/renderer.hpp"

#include "platform/desktop/drawing/images.hpp"

namespace zuvelo::desktop {
namespace {

PixelBox boxOf(engine::Size pixels) {
    return {0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
}

}  // namespace

// The typefaces copy the path before the recorder takes it over; the order of the members'
// declarations decides this.
Renderer::Renderer(std::filesystem::path resourceRoot)
    : typefaces_(resourceRoot), recorder_(std::move(resourceRoot), typefaces_, cache_) {}

double Renderer::width(std::string_view font, std::string_view text) {
    return typefaces_.get(font).width(text);
}

double Renderer::capHeight(std::string_view font) {
    return typefaces_.get(font).capHeight();
}

Frame Renderer::record(engine::Size pixels, double pixelsPerUnit, const Draw& draw) {
    Frame frame = recorder_.record(boxOf(pixels), pixelsPerUnit, draw);
    cache_.trim();
    return frame;
}

void Renderer::renderOffscreen(engine::Size pixels, double pixelsPerUnit, const Draw& draw) {
    const PixelBox screen = boxOf(pixels);
    // A bitmap of the same size is used again, as painting covers the whole of it.
    if (offscreen_.box() != screen) offscreen_ = Bitmap(Bitmap::Format::translucent, screen);
    paintFrame(record(pixels, pixelsPerUnit, draw), screen, offscreen_);
}

bool Renderer::savePng(const std::filesystem::path& file, engine::Size pixels, double pixelsPerUnit,
                       const Draw& draw) {
    renderOffscreen(pixels, pixelsPerUnit, draw);
    return writePng(offscreen_, file);
}

}  // namespace zuvelo::desktop
