#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include <pixman.h>

#include "platform/desktop/c_handle.hpp"

namespace zuvelo::desktop {

// Whole pixels; the right and the bottom edge lie outside.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const PixelBox&) const = default;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }

    PixelBox movedBy(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
    PixelBox clippedTo(const PixelBox& b) const {
        return {std::max(left, b.left), std::max(top, b.top), std::min(right, b.right),
                std::min(bottom, b.bottom)};
    }
    PixelBox joinedWith(const PixelBox& b) const {
        if (isEmpty() || b.isEmpty()) return isEmpty() ? b : *this;
        return {std::min(left, b.left), std::min(top, b.top), std::max(right, b.right),
                std::max(bottom, b.bottom)};
    }
};

using PixmanImage = CHandle<pixman_image_t, pixman_image_unref>;

// Pixels in memory, with their box measured from the point that the bitmap is placed by.
class Bitmap {
public:
    enum class Format {
        opaque = PIXMAN_x8r8g8b8,
        translucent = PIXMAN_a8r8g8b8,  // The colours are premultiplied.
        mask = PIXMAN_a8,               // One byte a pixel: how much of it a shape covers.
    };

    Bitmap() : Bitmap(Format::mask, {}) {}
    // Starts with every byte 0.
    Bitmap(Format format, const PixelBox& box) : Bitmap(format, box, nullptr, 0) {}
    // Works on pixels that belong to someone else.
    Bitmap(Format format, const PixelBox& box, void* pixels, int bytesPerRow)
        : box_(box),
          image_(pixman_image_create_bits(static_cast<pixman_format_code_t>(format), box.width(),
                                          box.height(), static_cast<std::uint32_t*>(pixels), bytesPerRow)) {}

    const PixelBox& box() const { return box_; }
    pixman_image_t* image() const { return image_.get(); }
    Format format() const { return static_cast<Format>(pixman_image_get_format(image())); }
    int bytesPerRow() const { return pixman_image_get_stride(image()); }
    std::size_t byteCount() const { return static_cast<std::size_t>(bytesPerRow()) * box_.height(); }

    // Rows count from the top of the box. A pixel is a std::uint8_t in a mask, else a std::uint32_t.
    template <typename Pixel>
    std::span<Pixel> row(int y) const {
        auto* first = reinterpret_cast<Pixel*>(pixman_image_get_data(image()));
        return {first + y * (bytesPerRow() / sizeof(Pixel)), static_cast<std::size_t>(box_.width())};
    }

private:
    PixelBox box_;
    PixmanImage image_;
};

}  // namespace zuvelo::desktop
