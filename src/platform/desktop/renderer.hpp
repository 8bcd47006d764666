#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/ports.hpp"
#include "platform/desktop/drawing/frame_recorder.hpp"

namespace zuvelo::desktop {

// Measures texts and draws frames on the CPU. It needs no window.
class Renderer : public engine::Typesetter {
public:
    using Draw = std::function<void(engine::Canvas&)>;

    explicit Renderer(std::filesystem::path resourceRoot);

    double width(std::string_view font, std::string_view text) override;
    double capHeight(std::string_view font) override;

    // The frame of what `draw` paints, for a caller that has pixels of its own to paint it on.
    Frame record(engine::Size pixels, double pixelsPerUnit, const Draw& draw);
    // Paints all of the picture, on transparent black.
    void renderOffscreen(engine::Size pixels, double pixelsPerUnit, const Draw& draw);
    const Bitmap& offscreen() const { return offscreen_; }
    bool savePng(const std::filesystem::path& file, engine::Size pixels, double pixelsPerUnit,
                 const Draw& draw);

    std::size_t textureBytes() const { return cache_.byteCount(); }

private:
    Typefaces typefaces_;
    BitmapCache cache_;
    FrameRecorder recorder_;
    Bitmap offscreen_;
};

}  // namespace zuvelo::desktop
