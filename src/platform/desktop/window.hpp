#pragma once

#include <optional>
#include <string>

#include <SDL.h>

#include "engine/geometry.hpp"
#include "platform/desktop/c_handle.hpp"
#include "platform/desktop/drawing/frame.hpp"

namespace zuvelo::desktop {

// The app's window. SDL and its event queue are up for as long as it lives.
class Window {
public:
    // Without a size it takes a phone's shape. Throws std::runtime_error when it cannot be opened.
    Window(const std::string& title, std::optional<engine::Size> size);

    engine::Size pixels() const;
    // The size that mouse positions are measured against. It is less on some high-density screens.
    engine::Size points() const;

    // Paints and sends to the screen only what differs from the frame before.
    void show(Frame frame);
    // Makes the next frame a whole one, after the window has lost its picture.
    void invalidate() { shown_.reset(); }
    bool isValid() const { return shown_.has_value(); }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Video video_;
    CHandle<SDL_Window, SDL_DestroyWindow> window_;
    std::optional<Frame> shown_;
};

}  // namespace zuvelo::desktop
