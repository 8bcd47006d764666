#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/runtime.hpp"
#include "platform/desktop/curl_network.hpp"
#include "platform/desktop/desktop_system.hpp"
#include "platform/desktop/directory_documents.hpp"
#include "platform/desktop/directory_resources.hpp"
#include "platform/desktop/machine_clock.hpp"
#include "platform/desktop/mixer_speaker.hpp"
#include "platform/desktop/quit_signals.hpp"
#include "platform/desktop/renderer.hpp"
#include "platform/desktop/window.hpp"

namespace zuvelo::desktop {

struct DesktopSetup {
    std::string title;
    std::filesystem::path resourceRoot;
    std::filesystem::path documents;
    std::optional<engine::Size> windowSize;
    Simulation simulation;
};

// The desktop's ports, and the event loop that runs an app on them.
class DesktopPlatform {
public:
    // Throws when the documents directory cannot be written or the window cannot be opened.
    explicit DesktopPlatform(const DesktopSetup& setup);

    engine::Ports ports();
    // Returns once the app has had its exit event.
    void run(engine::Runtime& runtime);

private:
    void drawIfNeeded(engine::Runtime& runtime);
    void sleepUntil(std::optional<engine::Millis> time) const;
    void handle(const SDL_Event& event, engine::Runtime& runtime);
    void setSuspended(bool isSuspended, engine::Runtime& runtime);
    void followWindowSize(engine::Runtime& runtime);

    MachineClock clock_;
    DirectoryResources resources_;
    DirectoryDocuments documents_;
    Renderer renderer_;
    Window window_;  // Before all that uses SDL.
    DesktopSystem system_;
    MixerSpeaker speaker_;
    CurlNetwork network_;
    QuitSignals quitSignals_;
    bool isSuspended_ = false;
};

}  // namespace zuvelo::desktop
