/*
 * Turns the shapes, images and texts that a callback draws into a list of stamps on whole pixels,
 * without painting anything itself. record() sets the scale and the clip, hands itself to the
 * callback as the canvas, then gives away what was collected. The paint overloads pass through the
 * add helpers to add(), which clips each stamp and drops those that would not show.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/ports.hpp"
#include "platform/desktop/drawing/bitmap_cache.hpp"
#include "platform/desktop/drawing/frame.hpp"
#include "platform/desktop/drawing/typeface.hpp"

namespace zuvelo::desktop {

// The canvas of the desktop. It decides which pixels each shape, image and text gets.
class FrameRecorder : private engine::Canvas {
public:
    FrameRecorder(std::filesystem::path resourceRoot, Typefaces& typefaces, BitmapCache& cache);

    Frame record(const PixelBox& screen, double pixelsPerUnit,
                 const std::function<void(engine::Canvas&)>& draw);

private:
    struct Ink {
        engine::Color color;
        double alpha;
    };

    void setClip(const engine::Box& clip) override;
    void paint(const engine::RectPaint& rect) override;
    void paint(const engine::ImagePaint& image) override;
    void paint(const engine::TextPaint& text) override;

    void addRect(const engine::Box& box, Ink ink);
    void addRoundedRect(const engine::Box& box, double radius, std::optional<double> border, Ink ink);
    void addBitmap(std::shared_ptr<const Bitmap> bitmap, int x, int y, Ink ink);
    void add(const PixelBox& box, Ink ink, std::shared_ptr<const Bitmap> bitmap = nullptr);

    std::filesystem::path resourceRoot_;
    Typefaces& typefaces_;
    BitmapCache& cache_;

    // Filled by add() while the callback draws, and moved out at the end of record().
    Frame frame_;
    engine::Transform toPixels_;
    PixelBox screen_;
    // Never reaches beyond screen_. Each setClip() replaces the clip before it instead of
    // narrowing it.
    PixelBox clip_;
};

}  // namespace zuvelo::desktop
