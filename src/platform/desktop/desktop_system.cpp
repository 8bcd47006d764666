/*
 * Presents the machine to the engine as a device. The description is made once, at construction,
 * while display() is worked out at each call from the pixels that resize() last stored.
 * requestExit() merely sets a flag, which the owner of the event loop has to poll through
 * wantsExit().
 */
#include "platform/desktop/desktop_system.hpp"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include <SDL.h>
#include <sys/utsname.h>

#include "config.hpp"
#include "platform/desktop/memory.hpp"
#include "platform/desktop/trace.hpp"

namespace zuvelo::desktop {
namespace {

engine::DeviceInfo describeMachine(bool isSimulator) {
    // Zeroed, so that the fields are empty strings if uname() fails.
    utsname kernel{};
    uname(&kernel);
    return {.platform = engine::Platform::desktop,
            .isSimulator = isSimulator,
            .platformName = "linux",
            .platformVersion = kernel.release,
            .manufacturer = kernel.sysname,
            .model = "Desktop",
            .architecture = kernel.machine,
            .language = localeLanguage()};
}

}  // namespace

std::string localeLanguage() {
    // The usual precedence of locale variables: the first that is set and not empty decides, even
    // if a later one names another language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value != nullptr ? value : "";
        if (locale.empty()) continue;
        // "de_DE.UTF-8" gives "de", and "C.UTF-8" gives "C", which then becomes "en". Without a
        // separator the whole value is the language.
        const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
        return language == "C" || language == "POSIX" ? "en" : std::string(language);
    }
    return "en";
}

bool isWebLink(std::string_view url) {
    // Refuses spaces and control characters. The letter is unsigned because bytes of UTF-8 above
    // 127 could otherwise be negative and fail the comparison.
    const bool isOneWord = std::ranges::all_of(url, [](unsigned char letter) { return letter > ' '; });
    return isOneWord && (url.starts_with("https://") || url.starts_with("http://"));
}

DesktopSystem::DesktopSystem(Renderer& renderer, engine::Size pixels, const Simulation& simulation)
    : renderer_(renderer),
      device_(describeMachine(simulation.isOn)),
      pixels_(pixels),
      insets_(simulation.insets) {}

engine::Display DesktopSystem::display() const {
    using enum engine::Orientation;
    // A square window counts as portrait.
    return {pixels_, insets_, pixels_.width > pixels_.height ? landscapeRight : portrait};
}

engine::MemoryUse DesktopSystem::memoryUse() const {
    return {heapBytes(), renderer_.textureBytes()};
}

std::string DesktopSystem::exceptionTrace() const {
    // Qualified, since the bare name would find this member and recurse without end.
    return desktop::exceptionTrace();
}

void DesktopSystem::log(std::string_view line) {
    // std::endl flushes each line, so it is not lost in the buffer if the program dies.
    std::cout << line << std::endl;
}

// SDL gives the link to xdg-open as an argument, with no shell in between.
void DesktopSystem::openUrl(const std::string& url) {
    if (isWebLink(url)) SDL_OpenURL(url.c_str());
}

void DesktopSystem::saveScreenshot(const std::string& name, const Renderer::Draw& draw) {
    std::error_code error;
    const std::filesystem::path file = std::filesystem::temp_directory_path(error) / name;
    const double scale = engine::letterboxScale(pixels_, {kContentWidth, kContentHeight});
    // Without a temporary directory `file` is just the bare name; the check of `error` keeps the
    // picture from landing in the working directory. Either outcome is only logged.
    const bool isSaved = !error && renderer_.savePng(file, pixels_, scale, draw);
    log((isSaved ? "Saved " : "Could not save ") + file.string());
}

}  // namespace zuvelo::desktop
