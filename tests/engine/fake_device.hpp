#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/runtime.hpp"
#include "support/memory_documents.hpp"

namespace zuvelo::test {

using namespace std::chrono_literals;

// A device for the engine alone: its clock moves only when told, and it notes what the app asks of it.
class FakeDevice : engine::Clock,
                   engine::System,
                   engine::Typesetter,
                   engine::Resources,
                   engine::Speaker,
                   engine::Network {
public:
    engine::Ports ports() { return {*this, *this, *this, *this, documents, *this, *this}; }

    engine::Millis now() const override { return now_; }
    std::int64_t unixTime() const override { return 1'800'000'000 + now_.count() / 1000; }
    void setNow(engine::Millis now) { now_ = now; }

    engine::Display screen;
    MemoryDocuments documents;
    std::vector<std::string> sounds;
    std::vector<std::string> urls;
    bool hasNativeAlerts = false;
    std::vector<engine::Alert> alerts;

private:
    const engine::DeviceInfo& device() const override { return device_; }
    engine::Display display() const override { return screen; }
    engine::MemoryUse memoryUse() const override { return {}; }
    std::string exceptionTrace() const override { return "the calls that threw"; }
    void log(std::string_view /*line*/) override {}
    void openUrl(const std::string& url) override { urls.push_back(url); }
    void requestExit() override {}
    bool showAlert(const engine::Alert& alert) override {
        if (hasNativeAlerts) alerts.push_back(alert);
        return hasNativeAlerts;
    }

    // Every character is half an em wide, so that line breaks are easy to foresee.
    double width(std::string_view /*font*/, std::string_view text) override { return 0.5 * text.size(); }
    double capHeight(std::string_view /*font*/) override { return 0.7; }

    std::optional<std::string> read(const std::string& /*path*/) override { return std::nullopt; }

    void play(const std::string& file) override { sounds.push_back(file); }
    void setVolume(double /*volume*/) override {}

    bool isConnected() override { return false; }
    void post(engine::HttpRequest /*request*/, ResponseListener /*listener*/) override {}

    engine::DeviceInfo device_;
    engine::Millis now_{0};
};

// What one frame painted, bottom to top, with the clip that held for each.
struct Painted {
    enum class Kind { rect, image, text };

    Kind kind;
    engine::Box box;
    double alpha;
    engine::Color fill;
    std::string content;  // An image's file or a text.
    engine::Box clip;
    int frame = 0;
    int quarterTurns = 0;
    double cornerRadius = 0;
};

class RecordingCanvas : public engine::Canvas {
public:
    void setClip(const engine::Box& clip) override { clip_ = clip; }
    void paint(const engine::RectPaint& rect) override {
        painted.push_back(
            {Painted::Kind::rect, rect.box, rect.alpha, rect.fill, "", clip_, 0, 0, rect.cornerRadius});
    }
    void paint(const engine::ImagePaint& image) override {
        painted.push_back({Painted::Kind::image, image.box, image.alpha, image.tint, std::string(image.file),
                           clip_, image.frame, image.quarterTurns});
    }
    void paint(const engine::TextPaint& text) override {
        painted.push_back(
            {Painted::Kind::text, text.box, text.alpha, text.fill, std::string(text.text), clip_});
    }

    std::vector<Painted> painted;

private:
    engine::Box clip_;
};

// The engine on the fake device, with a screen of 480 by 800 content units.
struct Engine {
    Engine() { device.screen.pixels = {480, 800}; }

    // As a platform runs the loop: each timer and transition at its own moment.
    void wait(engine::Millis duration) {
        const engine::Millis end = device.now() + duration;
        do {
            device.setNow(std::clamp(runtime.nextWake().value_or(end), device.now(), end));
            runtime.advance();
        } while (device.now() < end);
    }

    std::vector<Painted> paint() {
        RecordingCanvas canvas;
        runtime.draw(canvas);
        return canvas.painted;
    }

    void tap(engine::Point point, int finger = 0) {
        runtime.touch(finger, engine::TouchPhase::began, point);
        runtime.touch(finger, engine::TouchPhase::ended, point);
    }

    engine::Group& layer() { return runtime.overlay; }

    FakeDevice device;
    engine::Runtime runtime{device.ports(),
                            {.contentArea = {480, 800},
                             .frameTime = engine::Millis(16),
                             .systemFont = "fonts/plain.ttf",
                             .systemFontBold = "fonts/bold.ttf"}};
};

}  // namespace zuvelo::test
