/*
 * Opens an SDL window and paints frames straight into its surface in memory. Video sets SDL up
 * before the window is made and shuts it down after the window is gone. Each call of show compares
 * the new frame with the one kept from the last call and paints only the area between them that
 * changed.
 */
#include "platform/desktop/window.hpp"

#include <bit>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "config.hpp"

namespace zuvelo::desktop {
namespace {

constexpr double kShareOfDisplay = 0.85;

[[noreturn]] void failToOpen(const std::string& reason) {
    throw std::runtime_error("cannot open a window: " + reason);
}

engine::Size phoneSize() {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return {kContentWidth, kContentHeight};
    // The tighter side of the display sets the scale, so the window takes at most 85% of either
    // side.
    const double scale = kShareOfDisplay * std::min(display.w / kContentWidth, display.h / kContentHeight);
    return {std::round(kContentWidth * scale), std::round(kContentHeight * scale)};
}

engine::Size sizeOf(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    measure(window, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

// Most screens have 8 bits a colour, but not all.
Bitmap bitmapOn(const SDL_Surface& surface) {
    const SDL_PixelFormat& pixel = *surface.format;
    // Red in the higher bits means ARGB order: a red mask of 0xFF0000 is greater than a blue one
    // of 0x0000FF.
    const int order = pixel.Rmask > pixel.Bmask ? PIXMAN_TYPE_ARGB : PIXMAN_TYPE_ABGR;
    // Counting the bits of each mask gives the depth of each colour, such as 5, 6 and 5 in a
    // 16-bit pixel. Alpha gets 0 bits, as the screen has no use for it.
    const int format = PIXMAN_FORMAT(8 * pixel.BytesPerPixel, order, 0, std::popcount(pixel.Rmask),
                                     std::popcount(pixel.Gmask), std::popcount(pixel.Bmask));
    return {static_cast<Bitmap::Format>(format), {0, 0, surface.w, surface.h}, surface.pixels, surface.pitch};
}

}  // namespace

// SDL's defaults suit a full-screen action game.
Window::Video::Video() {
    // The hints come before SDL_Init because some are read only while it starts up. This one
    // leaves SIGINT and SIGTERM to the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise a touch would arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) failToOpen(SDL_GetError());
    SDL_StopTextInput();

    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL may fall back on this driver by itself, which would leave a window nobody sees. It is
    // accepted only when asked for by name.
    if (driver == "offscreen" && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr)
        failToOpen("there is no display");
    // X11 takes the pixels as they are. The detour through OpenGL is slow where there is no GPU.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Window::Window(const std::string& title, std::optional<engine::Size> size) {
    const auto [width, height] = size ? *size : phoneSize();
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(width), static_cast<int>(height),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Asking for the surface now makes a failure show here and not at the first frame.
    if (!window_ || SDL_GetWindowSurface(window_.get()) == nullptr) failToOpen(SDL_GetError());
}

engine::Size Window::pixels() const {
    return sizeOf(window_.get(), SDL_GetWindowSizeInPixels);
}

engine::Size Window::points() const {
    return sizeOf(window_.get(), SDL_GetWindowSize);
}

void Window::show(Frame frame) {
    // The surface is fetched anew each time, since resizing the window invalidates the old one.
    if (const SDL_Surface* surface = SDL_GetWindowSurface(window_.get())) {
        Bitmap target = bitmapOn(*surface);
        const PixelBox area = shown_ ? changedArea(*shown_, frame).clippedTo(target.box()) : target.box();
        if (!area.isEmpty()) {
            paintFrame(frame, area, target);
            const SDL_Rect rect{area.left, area.top, area.width(), area.height()};
            SDL_UpdateWindowSurfaceRects(window_.get(), &rect, 1);
        }
    }
    shown_ = std::move(frame);
}

}  // namespace zuvelo::desktop
