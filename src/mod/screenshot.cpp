/*
 * Saves a screenshot at each press of the "]" key, under a name built from the language, device,
 * size and time.
 */
#include "mod/screenshot.hpp"

#include <cctype>

#include <fmt/core.h>

namespace zuvelo::mod {

engine::Handle listenForScreenshot(Services& services) {
    return services.runtime.keys.listen([&services](const engine::KeyEvent& key) {
        // The release of the key is an event too, and would otherwise save a second file.
        if (key.name != "]" || key.phase != engine::KeyPhase::down) return;
        const engine::System& system = services.runtime.ports.system;
        std::string model = system.device().model;
        for (char& letter : model)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        // The size is printed without decimals: 1080 by 1920 gives "1080x1920".
        const engine::Size pixels = system.display().pixels;
        services.runtime.saveScreenshot(fmt::format("{}_{}_{:.0f}x{:.0f}_{}.png", services.localize.locale(),
                                                    model, pixels.width, pixels.height, services.now()));
    });
}

}  // namespace zuvelo::mod
