#include "ui/screen.hpp"

#include <utility>

namespace zuvelo::ui {

Screen::Screen(Services& services) : services_(services) {
    services.settings.reload();
    listeners_.push_back(services.runtime.resizeEvents.listen([this] { onResize(); }));
}

void Screen::show() {
    services_.analytics.sendScene();
}

void Screen::hide() {
    stopListening();
}

void Screen::onKeyMenuEvent(std::function<void()> onRelease) {
    engine::Runtime& runtime = services_.runtime;
    listeners_.push_back(runtime.keys.listen([&runtime, onRelease = std::move(onRelease)](const auto& key) {
        // The quit prompt hears of a release first, so the claim must stand from the press on.
        runtime.scenes.disableQuit = true;
        if (key.isBackRelease() || (key.name == "menu" && key.phase == engine::KeyPhase::up)) onRelease();
    }));
}

void Screen::onApplicationStatusEvent(std::function<void(engine::SystemEvent)> listener) {
    listeners_.push_back(services_.runtime.systemEvents.listen(std::move(listener)));
}

}  // namespace zuvelo::ui
