#pragma once

#include <string>
#include <string_view>

#include "engine/ports.hpp"
#include "platform/desktop/renderer.hpp"

namespace zuvelo::desktop {

// The language of the user's locale: "pt" for pt_BR.UTF-8.
std::string localeLanguage();

// Whether a link may be handed to the desktop, which would also open files and start programs.
bool isWebLink(std::string_view url);

struct Simulation {
    bool isOn = false;
    engine::Insets insets;
};

// The machine as a device whose screen is the window.
class DesktopSystem : public engine::System {
public:
    DesktopSystem(Renderer& renderer, engine::Size pixels, const Simulation& simulation);

    const engine::DeviceInfo& device() const override { return device_; }
    engine::Display display() const override;
    engine::MemoryUse memoryUse() const override;
    std::string exceptionTrace() const override;

    void log(std::string_view line) override;
    void openUrl(const std::string& url) override;
    void requestExit() override { wantsExit_ = true; }
    void saveScreenshot(const std::string& name, const Renderer::Draw& draw) override;

    void resize(engine::Size pixels) { pixels_ = pixels; }
    bool wantsExit() const { return wantsExit_; }

private:
    Renderer& renderer_;
    engine::DeviceInfo device_;
    engine::Size pixels_;
    engine::Insets insets_;
    bool wantsExit_ = false;
};

}  // namespace zuvelo::desktop
