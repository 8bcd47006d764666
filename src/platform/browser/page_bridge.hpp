#pragma once

#include <cstddef>

// The page's side of the ports, written in JavaScript (ports.js). Texts are UTF-8, given with their
// lengths; measures are device pixels from the canvas's top left corner; colours are 0xRRGGBB.
extern "C" {

// Drawing and measuring
void web_canvas_begin(int width, int height);
void web_canvas_clip(int left, int top, int right, int bottom);
void web_canvas_rect(double left, double top, double right, double bottom, int fill, double alpha,
                     double radius, double border, int stroke);
void web_canvas_image(const char* file, std::size_t fileLength, int left, int top, int width, int height,
                      int tint, double alpha, int quarterTurns, int frame, int frameCount);
void web_canvas_text(const char* font, std::size_t fontLength, const char* text, std::size_t textLength,
                     double x, double baseline, double em, int fill, double alpha);
double web_text_width(const char* font, std::size_t fontLength, const char* text, std::size_t textLength);
double web_cap_height(const char* font, std::size_t fontLength);
double web_image_bytes();

// The event loop: a frame when `wantsFrame`, and a wake-up after `delay` milliseconds unless it is negative.
void web_schedule(int wantsFrame, double delay);

// The documents' store. Each change is on its way to it before the event that made it ends.
void web_store_put(const char* name, std::size_t nameLength, const char* bytes, std::size_t length,
                   int mustFlush);
void web_store_delete(const char* name, std::size_t nameLength);

// Sound, network and the rest of the device
void web_play(const char* file, std::size_t fileLength);
void web_set_volume(double volume);
int web_is_online();
void web_post(int request, const char* url, std::size_t urlLength, const char* headers,
              std::size_t headersLength, const char* body, std::size_t bodyLength);
void web_log(const char* line, std::size_t length);
void web_open_url(const char* url, std::size_t length);
void web_show_cursor();
void web_attach(void* session);
void web_closed();
void web_failed(const char* reason, std::size_t length);
void web_prepare();
}
