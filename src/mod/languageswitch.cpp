/*
 * Waits for "[" and a digit, then changes the language, stores the choice and opens the language
 * scene. The locale is set first, so a missing language file throws before the settings are
 * touched.
 */
#include "mod/languageswitch.hpp"

#include "engine/strings.hpp"

namespace zuvelo::mod {
namespace {

void switchLanguage(Services& services, std::size_t digit) {
    const std::string_view language = digit == 0 ? kFallbackLanguage : kLanguages.at(digit - 1);
    services.localize.setLocale(language);
    services.settings.save({{"isLanguageOverwrite", digit != 0}, {"isLanguage", language}});
    services.runtime.scenes.gotoScene("scene.language_change");
}

}  // namespace

engine::Handle listenForLanguageSwitch(Services& services) {
    return services.runtime.keys.listen([&services, isArmed = false](const engine::KeyEvent& key) mutable {
        if (key.phase != engine::KeyPhase::down) return;
        if (key.name == "[") isArmed = true;
        const auto digit = engine::parseDigits<std::size_t>(key.name);
        // Other keys and digits out of range leave it armed, so "[", "a", "3" still picks "es".
        if (!isArmed || !digit || *digit > kLanguages.size()) return;
        isArmed = false;
        switchLanguage(services, *digit);
    });
}

}  // namespace zuvelo::mod
