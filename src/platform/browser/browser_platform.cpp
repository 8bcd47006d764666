/*
 * Serves the engine's ports from a web page and turns the page's events into calls on the runtime.
 * Drawing, sound, requests and changes to documents go out through the web_ functions, while the
 * documents themselves are read from a copy in memory. An event that changes something acts on the
 * runtime first and then ends in afterEvent(), which asks the page for one frame, one wake-up or
 * neither. attach() has to come before the events, because they reach the app through runtime_.
 * Within a frame, beginFrame() comes before clipping and painting, since it sets the scale that
 * both use.
 */
#include "platform/browser/browser_platform.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include <emscripten.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include "config.hpp"
#include "platform/browser/page_bridge.hpp"

namespace zuvelo::browser {
namespace {

// Where the page's loader unpacks the resources.
constexpr std::string_view kResourceRoot = "/resources/";
// The slash matters: list() passes over names that contain one, so files set aside stay out of it.
constexpr std::string_view kDamaged = "damaged/";

// Half-way cases all go the same way, and rounding errors do not decide them.
int nearest(double pixels) {
    // 2.5 and 2.4995 both give 3, and -2.5 gives -2: halves go up on either side of zero, where
    // std::round would turn away from it.
    return static_cast<int>(std::floor(pixels + 0.501));
}

int roundedUp(double pixels) {
    // 20.0004 stays 20, while 20.3 becomes 21.
    return static_cast<int>(std::ceil(pixels - 0.001));
}

int rgb(engine::Color color) {
    // {255, 243, 197} becomes 0xFFF3C5. A component above 255 would spill into its neighbour.
    return (color.red << 16) | (color.green << 8) | color.blue;
}

bool isWebLink(std::string_view url) {
    // The letters are compared as unsigned, so that the bytes of UTF-8 above 127 do not count as
    // negative and fail.
    const bool isOneWord =
        std::all_of(url.begin(), url.end(), [](unsigned char letter) { return letter > ' '; });
    return isOneWord && (url.starts_with("https://") || url.starts_with("http://"));
}

// The page measures the safe area in pixels, and the engine takes it in content units.
engine::Display inUnits(engine::Display display) {
    const double scale = engine::letterboxScale(display.pixels, {kContentWidth, kContentHeight});
    const engine::Insets& pixels = display.insets;
    // `pixels` refers to the insets being replaced, but the new ones are built whole before they
    // are assigned. At a scale of 2, an inset of 60 pixels becomes 30 units.
    display.insets = {pixels.top / scale, pixels.left / scale, pixels.bottom / scale, pixels.right / scale};
    return display;
}

}  // namespace

PageClock::PageClock() : launch_(emscripten_get_now()) {}

engine::Millis PageClock::now() const {
    // Counted from the construction of the clock and rounded down, so it never runs ahead of the
    // page. The delay that afterEvent() derives from it is therefore never too short.
    return engine::Millis(static_cast<engine::Millis::rep>(std::floor(emscripten_get_now() - launch_)));
}

std::int64_t PageClock::unixTime() const {
    return std::time(nullptr);
}

// Drawing

void CanvasPainter::beginFrame(engine::Size pixels, double pixelsPerUnit) {
    toPixels_.scale = pixelsPerUnit;
    // Each frame starts with the whole canvas as its clip, whatever the last one ended with.
    clip_ = {0, 0, pixels.width, pixels.height};
    web_canvas_begin(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
}

void CanvasPainter::setClip(const engine::Box& clip) {
    const engine::Box box = toPixels_.apply(clip);
    // The copy kept for skipping what is out of sight is rounded just as the page's clip is, so
    // the two agree to the pixel.
    clip_ = {static_cast<double>(nearest(box.left)), static_cast<double>(nearest(box.top)),
             static_cast<double>(nearest(box.right)), static_cast<double>(nearest(box.bottom))};
    web_canvas_clip(nearest(box.left), nearest(box.top), nearest(box.right), nearest(box.bottom));
}

void CanvasPainter::paint(const engine::RectPaint& rect) {
    const engine::Box box = toPixels_.apply(rect.box);
    if (!box.overlaps(clip_)) return;
    // Unlike an image, a rectangle keeps its fractions of a pixel. The radius and the border are
    // lengths, so they are scaled here by hand.
    web_canvas_rect(box.left, box.top, box.right, box.bottom, rgb(rect.fill), rect.alpha,
                    rect.cornerRadius * toPixels_.scale, rect.strokeWidth * toPixels_.scale,
                    rgb(rect.stroke));
}

// An image takes whole pixels. Its size is rounded up whatever its place, so that it keeps its shape as
// it moves and tiles leave no gap.
void CanvasPainter::paint(const engine::ImagePaint& image) {
    const engine::Box box = toPixels_.apply(image.box);
    const int width = roundedUp(box.width());
    const int height = roundedUp(box.height());
    if (width <= 0 || height <= 0 || !box.overlaps(clip_)) return;
    // Placed from its centre: a width of 10.4 around x = 50 becomes 11 pixels, starting at
    // nearest(44.5) = 45.
    web_canvas_image(image.file.data(), image.file.size(), nearest(box.center().x - width / 2.0),
                     nearest(box.center().y - height / 2.0), width, height, rgb(image.tint), image.alpha,
                     image.quarterTurns, image.frame, image.frameCount);
}

// A baseline lies between two rows of pixels, which keeps the letters sharp.
void CanvasPainter::paint(const engine::TextPaint& text) {
    const engine::Box box = toPixels_.apply(text.box);
    // The origins of the lines are in ems, so they are multiplied by this and not by the scale.
    const double em = text.size * toPixels_.scale;
    for (const engine::TextLine& line : text.lines) {
        const int baseline = nearest(box.top + line.origin.y * em);
        // Leaves room for letters that reach below the baseline or high above it. With an em of 20
        // and a clip from 100 to 500, baselines from 80 to 540 are still drawn.
        if (baseline + em < clip_.top || baseline - 2 * em > clip_.bottom) continue;
        web_canvas_text(text.font.data(), text.font.size(), line.text.data(), line.text.size(),
                        box.left + line.origin.x * em, baseline, em, rgb(text.fill), text.alpha);
    }
}

// The page measures with the canvas, which is slow enough to be worth remembering.
double CanvasPainter::width(std::string_view font, std::string_view text) {
    // Both lookups take the views as they are, and strings are built only for a new entry. A width
    // is never measured again, so a font must be ready before its first use here.
    auto fontWidths = widths_.find(font);
    if (fontWidths == widths_.end()) fontWidths = widths_.emplace(std::string(font), Widths{}).first;
    Widths& known = fontWidths->second;
    if (const auto found = known.find(text); found != known.end()) return found->second;
    const double measured = web_text_width(font.data(), font.size(), text.data(), text.size());
    known.emplace(std::string(text), measured);
    return measured;
}

double CanvasPainter::capHeight(std::string_view font) {
    return web_cap_height(font.data(), font.size());
}

// Files

std::optional<std::string> PackedResources::read(const std::string& path) {
    // Keeps paths under the resource root. It also refuses a name that merely contains two dots,
    // such as a..b.
    if (path.find("..") != std::string::npos) return std::nullopt;
    std::ifstream file(std::string(kResourceRoot) + path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    // An empty file adds nothing here and comes back as an empty string, which differs from the
    // nullopt of a missing one.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

engine::FileContent StoredDocuments::read(const std::string& name) {
    const auto found = files_.find(name);
    if (found == files_.end()) return {};
    return {engine::FileContent::Status::read, found->second};
}

// Memory changes first, so a read straight afterwards sees the new bytes. The result speaks for
// memory alone, as web_store_put() reports nothing back.
bool StoredDocuments::write(const std::string& name, std::string_view bytes, engine::Durability durability) {
    files_[name] = std::string(bytes);
    store(name, bytes, durability);
    return true;
}

void StoredDocuments::remove(const std::string& name) {
    if (files_.erase(name) > 0) web_store_delete(name.data(), name.size());
}

bool StoredDocuments::setAside(const std::string& name) {
    const auto found = files_.find(name);
    if (found == files_.end()) return false;
    std::string target = std::string(kDamaged) + name;
    // A third damaged "save" finds "damaged/save" and "damaged/save.2" taken and becomes
    // "damaged/save.3", so earlier copies are not overwritten.
    for (int number = 2; files_.contains(target); ++number)
        target = std::string(kDamaged) + name + "." + std::to_string(number);
    // The bytes are moved out before the erase, which destroys the entry that held them.
    const std::string bytes = std::move(found->second);
    files_.erase(found);
    web_store_delete(name.data(), name.size());
    // Asks for a flush, since the original is deleted and this copy is all that remains.
    store(target, bytes, engine::Durability::survivesPowerCut);
    files_.emplace(target, bytes);
    return true;
}

std::vector<std::string> StoredDocuments::list() {
    std::vector<std::string> names;
    for (const auto& entry : files_) {
        if (entry.first.find('/') == std::string::npos) names.push_back(entry.first);
    }
    return names;
}

void StoredDocuments::store(const std::string& name, std::string_view bytes, engine::Durability durability) {
    web_store_put(name.data(), name.size(), bytes.data(), bytes.size(),
                  durability == engine::Durability::survivesPowerCut ? 1 : 0);
}

// Sound and network

void WebAudioSpeaker::play(const std::string& file) {
    web_play(file.data(), file.size());
}

void WebAudioSpeaker::setVolume(double volume) {
    web_set_volume(std::clamp(volume, 0.0, 1.0));
}

bool FetchNetwork::isConnected() {
    return web_is_online() != 0;
}

void FetchNetwork::post(engine::HttpRequest request, ResponseListener listener) {
    const int id = ++lastRequest_;
    // The listener is in place before the page hears of the request, so an answer finds it however
    // soon it comes.
    open_.emplace(id, std::move(listener));
    const std::string headers = nlohmann::json(request.headers).dump();
    web_post(id, request.url.data(), request.url.size(), headers.data(), headers.size(), request.body.data(),
             request.body.size());
}

void FetchNetwork::answer(engine::Runtime& runtime, int request, std::optional<int> status) {
    const auto found = open_.find(request);
    if (found == open_.end()) return;
    ResponseListener listener = std::move(found->second);
    // Taken out before it is called, so a second answer to the same request finds nothing and the
    // listener is free to post again.
    open_.erase(found);
    // The lambda refers to locals, so dispatch() must have run it by the time it returns.
    runtime.dispatch([&] { listener(status); });
}

// The device

engine::MemoryUse PageSystem::memoryUse() const {
    const struct mallinfo use = mallinfo();
    return {static_cast<std::size_t>(use.uordblks), static_cast<std::size_t>(web_image_bytes())};
}

std::string PageSystem::exceptionTrace() const {
    constexpr int kFlags = EM_LOG_JS_STACK;
    // The first call only asks for the size, and the second fills the buffer. The text ends at a
    // zero byte, and the resize below cuts off that byte and whatever follows.
    const int size = emscripten_get_callstack(kFlags, nullptr, 0);
    std::string trace(static_cast<std::size_t>(std::max(size, 0)), '\0');
    if (size > 0) emscripten_get_callstack(kFlags, trace.data(), size);
    trace.resize(std::strlen(trace.c_str()));
    return trace;
}

void PageSystem::log(std::string_view line) {
    web_log(line.data(), line.size());
}

// Only web links, each in a tab of its own: the page must not be replaced by what it links to.
void PageSystem::openUrl(const std::string& url) {
    if (isWebLink(url)) web_open_url(url.data(), url.size());
}

void PageSystem::enable(engine::DeviceOption option) {
    if (option == engine::DeviceOption::visibleMouseCursor) web_show_cursor();
}

bool PageSystem::setDisplay(const engine::Display& display) {
    if (display.pixels == display_.pixels && display.insets == display_.insets &&
        display.orientation == display_.orientation)
        return false;
    display_ = display;
    return true;
}

// The platform

BrowserPlatform::BrowserPlatform(PageSetup setup)
    : documents_(std::move(setup.documents)), system_(std::move(setup.device)) {
    // Done before ports() is handed out, so the app finds a real display from the start.
    system_.setDisplay(inUnits(setup.display));
}

engine::Ports BrowserPlatform::ports() {
    return {clock_, system_, painter_, resources_, documents_, speaker_, network_};
}

void BrowserPlatform::attach(engine::Runtime& runtime, void* session) {
    runtime_ = &runtime;
    web_attach(session);
    // mustRedraw_ starts out true, so this asks for the first frame. The page must know the
    // session by then.
    afterEvent();
}

void BrowserPlatform::touch(int id, engine::TouchPhase phase, engine::Point pixels) {
    runtime_->touch(id, phase, toUnits(pixels));
    afterEvent();
}

// As far as a notch of the desktop's wheel goes.
void BrowserPlatform::wheel(engine::Point pixels, double notchesDown) {
    constexpr double kUnitsPerNotch = 60;
    runtime_->wheel(toUnits(pixels), notchesDown * kUnitsPerNotch);
    afterEvent();
}

void BrowserPlatform::key(const engine::KeyEvent& event) {
    runtime_->key(event);
    afterEvent();
}

void BrowserPlatform::resize(const engine::Display& display) {
    if (system_.setDisplay(inUnits(display))) {
        mustRedraw_ = true;
        runtime_->displayChanged();
        afterEvent();
    }
}

void BrowserPlatform::setVisible(bool isVisible) {
    // Unequal means that the state is already the reported one, so a repeated report sends no
    // second suspend or resume.
    if (isVisible != isSuspended_) return;
    isSuspended_ = !isVisible;
    mustRedraw_ = mustRedraw_ || isVisible;
    runtime_->system(isVisible ? engine::SystemEvent::resume : engine::SystemEvent::suspend);
    afterEvent();
}

void BrowserPlatform::frame() {
    runtime_->advance();
    if (!isSuspended_ && (mustRedraw_ || runtime_->needsDraw())) {
        // Cleared before drawing, so that a redraw asked for meanwhile is kept for the next frame.
        mustRedraw_ = false;
        painter_.beginFrame(system_.display().pixels, runtime_->viewport().pixelsPerUnit);
        runtime_->draw(painter_);
    }
    afterEvent();
}

void BrowserPlatform::wake() {
    // Nothing is drawn here. If the app has changed, afterEvent() asks for a frame.
    runtime_->advance();
    afterEvent();
}

void BrowserPlatform::answer(int request, std::optional<int> status) {
    network_.answer(*runtime_, request, status);
    afterEvent();
}

void BrowserPlatform::redraw() {
    mustRedraw_ = true;
    afterEvent();
}

engine::Point BrowserPlatform::toUnits(engine::Point pixels) const {
    const double scale = runtime_->viewport().pixelsPerUnit;
    return {pixels.x / scale, pixels.y / scale};
}

// A wake-up that is due within about a frame waits for the frame, which keeps animations in step with the
// screen.
void BrowserPlatform::afterEvent() {
    if (hasExited_) return;
    if (system_.wantsExit()) {
        // Set before the app hears of the exit, so the steps below run only once. The page's
        // pending frame and wake-up are called off before it is told of the closing.
        hasExited_ = true;
        runtime_->system(engine::SystemEvent::exit);
        web_schedule(0, -1);
        web_closed();
        return;
    }
    constexpr double kFrameMillis = 1000.0 / kFramesPerSecond;
    const std::optional<engine::Millis> wake = runtime_->nextWake();
    // An overdue wake-up counts as 0, because a negative delay means none at all.
    const double delay = wake ? std::max(0.0, static_cast<double>((*wake - clock_.now()).count())) : -1;
    const bool wantsFrame =
        !isSuspended_ && (mustRedraw_ || runtime_->needsDraw() || (wake && delay <= kFrameMillis));
    // At 60 frames a second, a wake-up due in 10 ms becomes a frame, and one due in 500 ms a
    // timer. A frame needs no timer beside it, as frame() advances the runtime too. While
    // suspended, only timers are used.
    web_schedule(wantsFrame ? 1 : 0, wantsFrame ? -1 : delay);
}

}  // namespace zuvelo::browser
