// zuvelo in a web page. The page loads the resources and the stored documents, then starts the app here
// and hands it its events through the functions below.

#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include "main.hpp"
#include "platform/browser/browser_platform.hpp"
#include "platform/browser/page_bridge.hpp"

namespace {

using namespace zuvelo;

// The app and its platform, which live for as long as the page.
struct Session {
    explicit Session(browser::PageSetup setup) : platform(std::move(setup)) {}

    // Declared before the app, which runs on its ports and so must be built later and destroyed
    // earlier.
    browser::BrowserPlatform platform;
    // Empty at first, because the app can only be built once the platform stands at its final
    // address.
    std::optional<App> app;
};

// A measure that the page leaves out counts as 0. One of the wrong type throws, which
// zuvelo_start() reports as a failed start. The orientation's number must follow the order of
// engine::Orientation.
engine::Display displayFrom(const nlohmann::json& page) {
    const auto measure = [&](const char* name) { return page.value(name, 0.0); };
    return {.pixels = {measure("width"), measure("height")},
            .insets = {measure("top"), measure("left"), measure("bottom"), measure("right")},
            .orientation = static_cast<engine::Orientation>(page.value("orientation", 0))};
}

engine::DeviceInfo deviceFrom(const nlohmann::json& page) {
    return {.platform = engine::Platform::browser,
            .platformName = "html5",
            .platformVersion = page.value("platformVersion", ""),
            .manufacturer = page.value("manufacturer", ""),
            .model = page.value("model", ""),
            .architecture = "wasm32",
            .browserName = page.value("browserName", ""),
            .language = page.value("language", "en")};
}

// The stored files come as one block: for each, the name's length, the name, the content's length and the
// content, the lengths as four bytes with the lowest first.
std::map<std::string, std::string> filesFrom(const unsigned char* block, std::size_t size) {
    // The bytes 1 0 0 0 'a' 2 0 0 0 'h' 'i' give one file, "a", that holds "hi".
    std::map<std::string, std::string> files;
    std::size_t at = 0;
    // Reads one length and its text, or returns false when the block is too short for them. The
    // room left is found by subtraction, since `at + length` could overflow a 32-bit size.
    const auto take = [&](std::string& into) {
        if (size - at < 4) return false;
        // The highest byte is widened first, so that a value from 128 up is not shifted into the
        // sign of an int.
        const std::uint32_t length = block[at] | (block[at + 1] << 8) | (block[at + 2] << 16) |
                                     (static_cast<std::uint32_t>(block[at + 3]) << 24);
        at += 4;
        if (size - at < length) return false;
        into.assign(reinterpret_cast<const char*>(block + at), length);
        at += length;
        return true;
    };
    // A block that breaks off keeps the files before the break and drops a name without its
    // content. Of two files with the same name, the later one stays.
    for (std::string name, bytes; at < size && take(name) && take(bytes);) files[name] = bytes;
    return files;
}

browser::BrowserPlatform& platformOf(void* session) {
    // The pointer must be the one that zuvelo_start() gave to attach(), because the cast checks
    // nothing.
    return static_cast<Session*>(session)->platform;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void zuvelo_start(const char* device, const unsigned char* files, std::size_t size) {
    // Whatever goes wrong in parsing or building, as long as it is a std::exception, reaches the
    // page as a message instead of leaving through the C interface.
    try {
        const nlohmann::json page = nlohmann::json::parse(device);
        auto* session = new Session({deviceFrom(page), displayFrom(page), filesFrom(files, size)});
        session->app.emplace(session->platform.ports(), BuildConfig{});
        // Comes last, since from here on the page may send events, and they need a finished app.
        session->platform.attach(session->app->runtime(), session);
    } catch (const std::exception& error) {
        web_failed(error.what(), std::strlen(error.what()));
    }
}

EMSCRIPTEN_KEEPALIVE void zuvelo_touch(void* session, int id, int phase, double x, double y) {
    // The phase is cast unchecked, so the page's numbers must match engine::TouchPhase.
    platformOf(session).touch(id, static_cast<engine::TouchPhase>(phase), {x, y});
}

EMSCRIPTEN_KEEPALIVE void zuvelo_wheel(void* session, double x, double y, double notchesDown) {
    platformOf(session).wheel({x, y}, notchesDown);
}

EMSCRIPTEN_KEEPALIVE void zuvelo_key(void* session, const char* name, int isDown) {
    platformOf(session).key({name, isDown != 0 ? engine::KeyPhase::down : engine::KeyPhase::up});
}

EMSCRIPTEN_KEEPALIVE void zuvelo_resize(void* session, double width, double height, double top, double left,
                                        double bottom, double right, int orientation) {
    // The insets go in as top, left, bottom, right, and arrive in pixels. The platform converts
    // them to units.
    platformOf(session).resize({.pixels = {width, height},
                                .insets = {top, left, bottom, right},
                                .orientation = static_cast<engine::Orientation>(orientation)});
}

EMSCRIPTEN_KEEPALIVE void zuvelo_visible(void* session, int isVisible) {
    platformOf(session).setVisible(isVisible != 0);
}

EMSCRIPTEN_KEEPALIVE void zuvelo_frame(void* session) {
    platformOf(session).frame();
}

EMSCRIPTEN_KEEPALIVE void zuvelo_wake(void* session) {
    platformOf(session).wake();
}

EMSCRIPTEN_KEEPALIVE void zuvelo_redraw(void* session) {
    platformOf(session).redraw();
}

// A status below zero is a request that failed on its way.
EMSCRIPTEN_KEEPALIVE void zuvelo_answer(void* session, int request, int status) {
    // So -1 arrives as nullopt, while 0 and 404 reach the listener as they are.
    platformOf(session).answer(request, status < 0 ? std::nullopt : std::optional<int>(status));
}
}

int main() {
    // The app does not start here but in zuvelo_start(), which the page calls once it has the
    // device's description and the files.
    web_prepare();
}
