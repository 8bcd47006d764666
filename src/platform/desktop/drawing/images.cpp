/*
 * Decodes image files into bitmaps, writes bitmaps as PNG files, and cuts out, turns, scales and
 * tints one frame of an image. SDL handles the file formats and pixman the resampling. In between,
 * colours are held multiplied by their alpha: loadImage() multiplies them, fitImage() can then
 * blend neighbouring pixels without transparent ones bleeding colour, and writePng() divides the
 * alpha out again.
 */
#include "platform/desktop/drawing/images.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

#include <SDL_image.h>

namespace zuvelo::desktop {
namespace {

using Surface = CHandle<SDL_Surface, SDL_FreeSurface>;

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

// Multiplies red, green and blue by the factors, each divided by `unit`.
std::uint32_t scaled(std::uint32_t pixel, engine::Color factors, std::uint32_t unit = 255) {
    // Half the unit is added to round to the nearest: 200 by 128 gives (25600 + 127) / 255 = 100.
    // The cap matters when the unit is below the factor, as in writePng(): 100 by 255 over 50
    // would be 510 and spill into the next channel.
    const auto channel = [&](int shift, std::uint32_t factor) {
        return std::min(((pixel >> shift & 255) * factor + unit / 2) / unit, 255U) << shift;
    };
    return (pixel & 0xff000000) | channel(16, factors.red) | channel(8, factors.green) |
           channel(0, factors.blue);
}

void forEachPixel(const Bitmap& bitmap, const auto& visit) {
    for (int y = 0; y < bitmap.box().height(); ++y)
        std::ranges::for_each(bitmap.row<std::uint32_t>(y), visit);
}

// The surface borrows the bitmap's pixels, so drawing on it changes the bitmap, which has to
// outlive it.
Surface surfaceOn(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.row<std::uint32_t>(0).data(),
                                                      bitmap.box().width(), bitmap.box().height(), 32,
                                                      bitmap.bytesPerRow(), kPixelFormat));
}

// Shrinking takes the mean of the area under each pixel; enlarging blends between the source's pixels.
void chooseFilter(const Bitmap& source, double stepX, double stepY) {
    // A step is the number of source pixels per target pixel, so 2 means half the size. If just
    // one axis shrinks, the convolution below serves both, with the other axis held at a step of
    // 1.
    if (stepX <= 1 && stepY <= 1) {
        pixman_image_set_filter(source.image(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
        return;
    }
    constexpr int kPhaseBits = 4;
    int count = 0;
    const CHandle<pixman_fixed_t, std::free> weights(pixman_filter_create_separable_convolution(
        &count, pixman_double_to_fixed(std::max(stepX, 1.0)), pixman_double_to_fixed(std::max(stepY, 1.0)),
        PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, kPhaseBits, kPhaseBits));
    pixman_image_set_filter(source.image(), PIXMAN_FILTER_SEPARABLE_CONVOLUTION, weights.get(), count);
}

// Makes the source read as if it were turned and of the target's size.
void mapOnto(const Bitmap& source, int quarterTurns, const PixelBox& target) {
    const bool isSideways = quarterTurns % 2 == 1;
    const double w = source.box().width();
    const double h = source.box().height();
    // Pixman maps target to source, hence source size over target size. Turned sideways, the
    // source's width runs along the target's height: 40x20 onto 20x40 gives x = 40 / 40 and y = 20
    // / 20.
    const double x = w / (isSideways ? target.height() : target.width());
    const double y = h / (isSideways ? target.width() : target.height());
    // Indexed by clockwise quarter turns. With one turn, the target's top left (0, 0) reads the
    // source at (0, h), its bottom left.
    const std::array<pixman_f_transform, 4> toSource{{
        {{{x, 0, 0}, {0, y, 0}, {0, 0, 1}}},
        {{{0, x, 0}, {-y, 0, h}, {0, 0, 1}}},
        {{{-x, 0, w}, {0, -y, h}, {0, 0, 1}}},
        {{{0, -x, w}, {y, 0, 0}, {0, 0, 1}}},
    }};
    pixman_transform transform{};
    pixman_transform_from_pixman_f_transform(&transform, &toSource.at(quarterTurns));
    pixman_image_set_transform(source.image(), &transform);
    // An edge that faded into nothing would show as a seam between two tiles.
    pixman_image_set_repeat(source.image(), PIXMAN_REPEAT_PAD);
    chooseFilter(source, x, y);
}

}  // namespace

Bitmap loadImage(const std::filesystem::path& file) {
    const Surface decoded(IMG_Load(file.c_str()));
    if (!decoded) return {};
    // A palette or a colour key can make pixels transparent even where the format has no alpha
    // bits.
    const bool isOpaque = decoded->format->Amask == 0 && decoded->format->palette == nullptr &&
                          SDL_HasColorKey(decoded.get()) == SDL_FALSE;
    Bitmap image(isOpaque ? Bitmap::Format::opaque : Bitmap::Format::translucent,
                 {0, 0, decoded->w, decoded->h});
    // SDL would by default blend a surface that has alpha onto the blank bitmap; this way the
    // pixels are copied with their alpha.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, surfaceOn(image).get(), nullptr);
    if (!isOpaque) {
        forEachPixel(image, [](std::uint32_t& pixel) {
            const auto alpha = static_cast<std::uint8_t>(alphaOf(pixel));
            if (alpha != 255) pixel = scaled(pixel, {alpha, alpha, alpha});
        });
    }
    return image;
}

bool writePng(const Bitmap& translucent, const std::filesystem::path& file) {
    const Bitmap straight(Bitmap::Format::translucent, translucent.box());
    for (int y = 0; y < straight.box().height(); ++y) {
        std::ranges::transform(translucent.row<std::uint32_t>(y), straight.row<std::uint32_t>(y).begin(),
                               [](std::uint32_t pixel) {
                                   // PNG wants colours without alpha multiplied in. A channel of
                                   // 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128. Alpha 0
                                   // is kept out, as it would be the divisor.
                                   return alphaOf(pixel) == 0 ? 0
                                                              : scaled(pixel, engine::kWhite, alphaOf(pixel));
                               });
    }
    return IMG_SavePNG(surfaceOn(straight).get(), file.c_str()) == 0;
}

Bitmap fitImage(const Bitmap& source, const engine::ImagePaint& paint, int width, int height) {
    // Frames lie one below the other at equal heights: with 3 frames in 300 rows, frame 2 starts
    // at row 200.
    const PixelBox frameBox{0, 0, source.box().width(), source.box().height() / paint.frameCount};
    if (frameBox.isEmpty() || paint.frame < 0 || paint.frame >= paint.frameCount) return {};
    // mapOnto() changes the settings of the image it is given, so it gets this one and not the
    // shared source. The padding then also repeats the frame's own edge, not rows of the next
    // frame.
    const Bitmap frame(source.format(), frameBox,
                       source.row<std::uint32_t>(paint.frame * frameBox.height()).data(),
                       source.bytesPerRow());

    Bitmap fitted(source.format(), {0, 0, width, height});
    mapOnto(frame, paint.quarterTurns, fitted.box());
    pixman_image_composite32(PIXMAN_OP_SRC, frame.image(), nullptr, fitted.image(), 0, 0, 0, 0, 0, 0, width,
                             height);
    if (paint.tint != engine::kWhite) {
        forEachPixel(fitted, [&](std::uint32_t& pixel) { pixel = scaled(pixel, paint.tint); });
    }
    return fitted;
}

}  // namespace zuvelo::desktop
