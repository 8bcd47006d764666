/*
 * Plays the part of the clock, system, speaker and network for a runtime, and writes the requests
 * it gets into `events`. Time stands still until wait moves it from one due moment to the next.
 * Answers to requests and SDK callbacks go through the platform's own timers, so they reach the
 * app during a wait.
 */
#include "platform/headless/headless_platform.hpp"

#include <algorithm>
#include <utility>

#include "config.hpp"
#include "platform/desktop/memory.hpp"
#include "platform/desktop/trace.hpp"

namespace zuvelo::headless {
namespace {

using engine::Millis;
using engine::Orientation;

constexpr Millis kResponseTime{50};

bool isWide(engine::Size size) {
    return size.width > size.height;
}

}  // namespace

// The lambdas hold `this`, so the platform must stay at one address. The renderer reads the
// resource root before `setup` is moved from, and display_ reads setup_ after.
HeadlessPlatform::HeadlessPlatform(DeviceSetup setup)
    : renderer(setup.resourceRoot),
      sdks({.record = [this](engine::Json event) { events.push_back(std::move(event)); },
            .later = [this](std::function<void()> handler) { later(Millis(0), std::move(handler)); }}),
      setup_(std::move(setup)),
      display_{setup_.pixels, setup_.insets,
               isWide(setup_.pixels) ? Orientation::landscapeRight : Orientation::portrait},
      timers_(*this) {}

engine::Ports HeadlessPlatform::ports(engine::Resources& resources, engine::Documents& documents) {
    return {*this, *this, renderer, resources, documents, *this, *this, &sdks.ports()};
}

void HeadlessPlatform::wait(engine::Runtime& runtime, Millis duration) {
    const Millis end = now_ + duration;
    do {
        // Jumps to the earliest wake of either side, but never back and never past the end. With
        // an answer due at 50 and nothing else, a wait of 100 from 0 stops at 50 and then at 100.
        // A duration of zero still makes one pass; a negative one would break std::clamp.
        now_ = std::clamp(std::min(timers_.nextWake().value_or(end), runtime.nextWake().value_or(end)), now_,
                          end);
        timers_.advance([&](const auto& handler) { runtime.dispatch(handler); });
        runtime.advance();
    } while (now_ < end);
}

void HeadlessPlatform::turn(engine::Runtime& runtime, Orientation orientation) {
    display_.orientation = orientation;
    // The sides swap only when the shape disagrees: 480 by 800 turned to landscape becomes 800 by
    // 480, and a turn to the opposite landscape keeps that. Lying flat says nothing about the
    // shape.
    if (!engine::isFlat(orientation) && engine::isLandscape(orientation) != isWide(display_.pixels)) {
        std::swap(display_.pixels.width, display_.pixels.height);
    }
    runtime.displayChanged();
}

bool HeadlessPlatform::pressAlertButton(engine::Runtime& runtime, int button) {
    // Buttons count from 1.
    if (!alert_ || button < 1 || button > std::ssize(alert_->buttons)) return false;
    // The alert is cleared before its handler runs, so that the handler can open another one
    // without losing it.
    const auto onButton = std::move(alert_->onButton);
    alert_.reset();
    runtime.dispatch([&] { onButton(button); });
    return true;
}

bool HeadlessPlatform::savePng(const std::filesystem::path& file,
                               const std::function<void(engine::Canvas&)>& draw) {
    const double scale = engine::letterboxScale(display_.pixels, {kContentWidth, kContentHeight});
    return renderer.savePng(file, display_.pixels, scale, draw);
}

std::int64_t HeadlessPlatform::unixTime() const {
    // Only whole seconds count: after 1999 ms the time is one second on.
    return setup_.unixTime + std::chrono::duration_cast<std::chrono::seconds>(now_).count();
}

engine::MemoryUse HeadlessPlatform::memoryUse() const {
    return {desktop::heapBytes(), renderer.textureBytes()};
}

std::string HeadlessPlatform::exceptionTrace() const {
    return desktop::exceptionTrace();
}

void HeadlessPlatform::openUrl(const std::string& url) {
    events.push_back({{"kind", "url"}, {"url", url}});
}

void HeadlessPlatform::requestExit() {
    events.push_back({{"kind", "exit"}});
}

bool HeadlessPlatform::showAlert(const engine::Alert& alert) {
    if (!setup_.hasNativeAlerts) return false;
    events.push_back(
        {{"kind", "alert"}, {"title", alert.title}, {"message", alert.message}, {"buttons", alert.buttons}});
    alert_ = alert;
    return true;
}

void HeadlessPlatform::saveScreenshot(const std::string& name,
                                      const std::function<void(engine::Canvas&)>& draw) {
    // Without a temporary directory the screenshot is silently left out.
    std::error_code noDirectory;
    const auto directory = std::filesystem::temp_directory_path(noDirectory);
    if (!noDirectory) savePng(directory / name, draw);
}

void HeadlessPlatform::play(const std::string& file) {
    events.push_back({{"kind", "sound"}, {"file", file}});
}

void HeadlessPlatform::setVolume(double volume) {
    events.push_back({{"kind", "volume"}, {"value", volume}});
}

void HeadlessPlatform::post(engine::HttpRequest request, ResponseListener listener) {
    events.push_back({{"kind", "post"},
                      {"url", request.url},
                      {"headers", request.headers},
                      {"body", std::move(request.body)}});
    // The request has been noted by now in every mode, but here its listener is never called.
    if (network == NetworkMode::silent) return;
    std::optional<int> status;
    // Offline answers after the same delay as the others, with no status at all.
    if (network != NetworkMode::offline) status = network == NetworkMode::accepting ? 200 : 500;
    later(kResponseTime, [listener = std::move(listener), status] { listener(status); });
}

void HeadlessPlatform::later(Millis delay, std::function<void()> handler) {
    // Timers that have finished are dropped first, or the list would grow with each request.
    std::erase_if(pending_, [](const engine::Timer& timer) { return !timer.isPending(); });
    pending_.push_back(timers_.after(delay, std::move(handler)));
}

}  // namespace zuvelo::headless
