#include "platform/desktop/drawing/frame_recorder.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/desktop/drawing/images.hpp"
#include "platform/desktop/drawing/rounded_rect.hpp"

namespace zuvelo::desktop {
namespace {

// Half-way cases all go the same way, and rounding errors do not decide them.
int nearest(double pixels) {
    return static_cast<int>(std::floor(pixels + 0.501));
}

int roundedUp(double pixels) {
    return static_cast<int>(std::ceil(pixels - 0.001));
}

// To a part of a pixel that is too fine to see, but coarse enough for a cached mask to be found again.
double quantised(double pixels, int steps) {
    return static_cast<double>(nearest(pixels * steps)) / steps;
}

// A run of pixels along one axis that a shape covers to the same degree.
struct Run {
    int from;
    int to;
    double coverage;
};

// The partly covered pixel at each end, and the fully covered ones between them.
std::array<Run, 3> runsOf(double from, double to) {
    const int first = static_cast<int>(std::ceil(from));
    const int last = std::max(first, static_cast<int>(std::floor(to)));
    return {{{first - 1, first, std::min<double>(first, to) - from},
             {first, last, 1},
             {last, last + 1, to - last}}};
}

}  // namespace

FrameRecorder::FrameRecorder(std::filesystem::path resourceRoot, Typefaces& typefaces, BitmapCache& cache)
    : resourceRoot_(std::move(resourceRoot)), typefaces_(typefaces), cache_(cache) {}

Frame FrameRecorder::record(const PixelBox& screen, double pixelsPerUnit,
                            const std::function<void(engine::Canvas&)>& draw) {
    toPixels_.scale = pixelsPerUnit;
    screen_ = clip_ = screen;
    draw(*this);
    return std::exchange(frame_, {});
}

void FrameRecorder::setClip(const engine::Box& clip) {
    const engine::Box box = toPixels_.apply(clip);
    clip_ = screen_.clippedTo({nearest(box.left), nearest(box.top), nearest(box.right), nearest(box.bottom)});
}

void FrameRecorder::paint(const engine::RectPaint& rect) {
    const engine::Box box = toPixels_.apply(rect.box);
    const double radius = rect.cornerRadius * toPixels_.scale;
    const double border = rect.strokeWidth * toPixels_.scale;
    // The fill ends under the middle of the stroke, so that it does not show through its soft outer edge.
    const double inset = border / 2;
    const engine::Box filled{box.left + inset, box.top + inset, box.right - inset, box.bottom - inset};
    if (radius > inset) {
        addRoundedRect(filled, radius - inset, std::nullopt, {rect.fill, rect.alpha});
    } else {
        addRect(filled, {rect.fill, rect.alpha});
    }
    if (border > 0) addRoundedRect(box, radius, border, {rect.stroke, rect.alpha});
}

// An image takes whole pixels. Its size is rounded up whatever its place, so that it keeps its shape as
// it moves and tiles leave no gap.
void FrameRecorder::paint(const engine::ImagePaint& image) {
    const engine::Box box = toPixels_.apply(image.box);
    const int width = roundedUp(box.width());
    const int height = roundedUp(box.height());
    if (width <= 0 || height <= 0) return;

    const std::string key =
        fmt::format("{} {}/{} {} {}x{} {},{},{}", image.file, image.frame, image.frameCount,
                    image.quarterTurns, width, height, image.tint.red, image.tint.green, image.tint.blue);
    auto fitted = cache_.get(key, [&] {
        const auto source =
            cache_.get(std::string(image.file), [&] { return loadImage(resourceRoot_ / image.file); });
        return fitImage(*source, image, width, height);
    });
    addBitmap(std::move(fitted), nearest(box.center().x - width / 2.0),
              nearest(box.center().y - height / 2.0), {.alpha = image.alpha});
}

// A baseline lies between two rows of pixels, which keeps the letters sharp.
void FrameRecorder::paint(const engine::TextPaint& text) {
    const engine::Box box = toPixels_.apply(text.box);
    const double em = text.size * toPixels_.scale;
    for (const engine::TextLine& line : text.lines) {
        const int baseline = nearest(box.top + line.origin.y * em);
        if (baseline + em < clip_.top || baseline - 2 * em > clip_.bottom) continue;

        const double left = quantised(box.left + line.origin.x * em, 4);
        const int x = static_cast<int>(std::floor(left));
        auto mask = cache_.get(fmt::format("{} {} {} {}", text.font, em, left - x, line.text),
                               [&] { return typefaces_.get(text.font).rasterise(line.text, em, left - x); });
        addBitmap(std::move(mask), x, baseline, {text.fill, text.alpha});
    }
}

// Edges are not moved to whole pixels, which would make the lines between a board's cells now one pixel
// wide and now two. Shaded by coverage, every line has the same weight.
void FrameRecorder::addRect(const engine::Box& box, Ink ink) {
    for (const Run& rows : runsOf(box.top, box.bottom)) {
        for (const Run& columns : runsOf(box.left, box.right)) {
            if (rows.coverage <= 0 || columns.coverage <= 0) continue;
            add({columns.from, rows.from, columns.to, rows.to},
                {ink.color, ink.alpha * rows.coverage * columns.coverage});
        }
    }
}

void FrameRecorder::addRoundedRect(const engine::Box& box, double radius, std::optional<double> border,
                                   Ink ink) {
    if (box.width() <= 0 || box.height() <= 0) return;
    const int x = static_cast<int>(std::floor(box.left));
    const int y = static_cast<int>(std::floor(box.top));
    const engine::Box shape{quantised(box.left - x, 8), quantised(box.top - y, 8),
                            quantised(box.right - x, 8), quantised(box.bottom - y, 8)};
    const std::string key = fmt::format("rounded {} {} {} {} {} {}", shape.left, shape.top, shape.right,
                                        shape.bottom, radius, border.value_or(0));
    addBitmap(cache_.get(key, [&] { return roundedRectMask(shape, radius, border); }), x, y, ink);
}

void FrameRecorder::addBitmap(std::shared_ptr<const Bitmap> bitmap, int x, int y, Ink ink) {
    const PixelBox box = bitmap->box().movedBy(x, y);
    add(box, ink, std::move(bitmap));
}

void FrameRecorder::add(const PixelBox& box, Ink ink, std::shared_ptr<const Bitmap> bitmap) {
    const PixelBox area = box.clippedTo(clip_);
    const auto alpha = static_cast<std::uint8_t>(nearest(255 * std::clamp(ink.alpha, 0.0, 1.0)));
    if (!area.isEmpty() && alpha > 0) frame_.push_back({area, alpha, ink.color, std::move(bitmap), box});
}

}  // namespace zuvelo::desktop
