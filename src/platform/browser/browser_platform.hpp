#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/runtime.hpp"

namespace zuvelo::browser {

// What the page found out before the app starts.
struct PageSetup {
    engine::DeviceInfo device;
    engine::Display display;                       // With its insets in pixels, as the page measures them.
    std::map<std::string, std::string> documents;  // As the store kept them, by name.
};

// The page's clock: performance.now() and Date.now().
class PageClock : public engine::Clock {
public:
    PageClock();
    engine::Millis now() const override;
    std::int64_t unixTime() const override;

private:
    double launch_;
};

// Draws on the page's 2D canvas and measures with its fonts.
class CanvasPainter : public engine::Canvas, public engine::Typesetter {
public:
    void beginFrame(engine::Size pixels, double pixelsPerUnit);

    void setClip(const engine::Box& clip) override;
    void paint(const engine::RectPaint& rect) override;
    void paint(const engine::ImagePaint& image) override;
    void paint(const engine::TextPaint& text) override;

    double width(std::string_view font, std::string_view text) override;
    double capHeight(std::string_view font) override;

private:
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Widths = std::unordered_map<std::string, double, TextHash, std::equal_to<>>;

    engine::Transform toPixels_;
    engine::Box clip_;
    std::map<std::string, Widths, std::less<>> widths_;  // By font.
};

// The files that ship with the app, which the page has loaded before the start.
class PackedResources : public engine::Resources {
public:
    std::optional<std::string> read(const std::string& path) override;
};

// The player's files, held in memory and copied to the page's store as they change. The store is written
// one file at a time, so a change costs the same however many files there are.
class StoredDocuments : public engine::Documents {
public:
    explicit StoredDocuments(std::map<std::string, std::string> files) : files_(std::move(files)) {}

    engine::FileContent read(const std::string& name) override;
    bool write(const std::string& name, std::string_view bytes, engine::Durability durability) override;
    void remove(const std::string& name) override;
    bool setAside(const std::string& name) override;
    std::vector<std::string> list() override;

private:
    void store(const std::string& name, std::string_view bytes, engine::Durability durability);

    std::map<std::string, std::string> files_;
};

class WebAudioSpeaker : public engine::Speaker {
public:
    void play(const std::string& file) override;
    void setVolume(double volume) override;
};

class FetchNetwork : public engine::Network {
public:
    bool isConnected() override;
    void post(engine::HttpRequest request, ResponseListener listener) override;

    // Hands the listener of a request that has ended, if it is still open, to `runtime`.
    void answer(engine::Runtime& runtime, int request, std::optional<int> status);

private:
    std::map<int, ResponseListener> open_;
    int lastRequest_ = 0;
};

class PageSystem : public engine::System {
public:
    explicit PageSystem(engine::DeviceInfo device) : device_(std::move(device)) {}

    const engine::DeviceInfo& device() const override { return device_; }
    engine::Display display() const override { return display_; }
    engine::MemoryUse memoryUse() const override;
    std::string exceptionTrace() const override;

    void log(std::string_view line) override;
    void openUrl(const std::string& url) override;
    void requestExit() override { wantsExit_ = true; }
    void enable(engine::DeviceOption option) override;

    // False when it is the display that the app already has.
    bool setDisplay(const engine::Display& display);
    bool wantsExit() const { return wantsExit_; }

private:
    engine::DeviceInfo device_;
    engine::Display display_;
    bool wantsExit_ = false;
};

// The browser's ports, and the events of the page that drive an app on them. Each event ends by asking
// the page for the next frame or wake-up that the app needs, and no more, so a still app costs nothing.
class BrowserPlatform {
public:
    explicit BrowserPlatform(PageSetup setup);

    engine::Ports ports();
    // Takes the page's events from now on. The runtime must outlive the platform's use of it.
    void attach(engine::Runtime& runtime, void* session);

    // Measures are device pixels.
    void touch(int id, engine::TouchPhase phase, engine::Point pixels);
    void wheel(engine::Point pixels, double notchesDown);
    void key(const engine::KeyEvent& event);
    void resize(const engine::Display& display);
    void setVisible(bool isVisible);
    void frame();
    void wake();
    void answer(int request, std::optional<int> status);
    // An image has arrived that an earlier frame had to leave out.
    void redraw();

private:
    engine::Point toUnits(engine::Point pixels) const;
    void afterEvent();

    PageClock clock_;
    CanvasPainter painter_;
    PackedResources resources_;
    StoredDocuments documents_;
    WebAudioSpeaker speaker_;
    FetchNetwork network_;
    PageSystem system_;
    engine::Runtime* runtime_ = nullptr;
    bool isSuspended_ = false;
    bool mustRedraw_ = true;
    bool hasExited_ = false;
};

}  // namespace zuvelo::browser
