#pragma once

#include <filesystem>

#include "engine/ports.hpp"
#include "platform/desktop/drawing/bitmap.hpp"

// Image files, and the bitmaps that are made of them.
namespace zuvelo::desktop {

// Empty when the file cannot be decoded.
Bitmap loadImage(const std::filesystem::path& file);

bool writePng(const Bitmap& translucent, const std::filesystem::path& file);

// The frame of the source that `paint` asks for, turned, tinted and scaled smoothly to that size.
Bitmap fitImage(const Bitmap& source, const engine::ImagePaint& paint, int width, int height);

}  // namespace zuvelo::desktop
