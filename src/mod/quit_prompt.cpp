/*
 * Shows an alert when the back key is released, unless disableQuit is set at that moment, and
 * calls onQuit if the player confirms.
 */
#include "mod/quit_prompt.hpp"

#include <utility>

namespace zuvelo::mod {

engine::Handle listenForQuit(Services& services, std::function<void()> onQuit) {
    return services.runtime.keys.listen([&services, onQuit = std::move(onQuit)](const engine::KeyEvent& key) {
        if (!key.isBackRelease() || services.runtime.scenes.disableQuit) return;
        services.runtime.showAlert({.title = services.str("POPUP_CLOSE_HD"),
                                    .message = services.str("POPUP_TXT"),
                                    .buttons = {services.str("POPUP_BTN2"), services.str("POPUP_BTN1")},
                                    .onButton = [onQuit](int button) {
                                        // Button 2 is the second in the list above, POPUP_BTN1;
                                        // any other value does nothing.
                                        if (button == 2) onQuit();
                                    }});
    });
}

}  // namespace zuvelo::mod
