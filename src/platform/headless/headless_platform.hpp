#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runtime.hpp"
#include "platform/desktop/renderer.hpp"
#include "platform/sdk/stand_ins.hpp"

namespace zuvelo::headless {

struct DeviceSetup {
    engine::DeviceInfo device;
    engine::Size pixels{480, 800};
    engine::Insets insets;
    std::int64_t unixTime = 1'800'000'000;
    std::filesystem::path resourceRoot;  // Of the fonts and images.
    bool hasNativeAlerts = true;
};

// How requests are answered.
enum class NetworkMode { accepting, refusing, silent, offline };

// A device without a screen, whose time passes only when it is told to. It carries out nothing that the
// app asks of it, and notes all of it down.
class HeadlessPlatform : engine::Clock, engine::System, engine::Speaker, engine::Network {
public:
    explicit HeadlessPlatform(DeviceSetup setup);

    engine::Ports ports(engine::Resources& resources, engine::Documents& documents);

    // Runs everything that falls due in that time, each at its own moment.
    void wait(engine::Runtime& runtime, engine::Millis duration);
    void turn(engine::Runtime& runtime, engine::Orientation orientation);
    // False when no open alert has such a button.
    bool pressAlertButton(engine::Runtime& runtime, int button);
    bool savePng(const std::filesystem::path& file, const std::function<void(engine::Canvas&)>& draw);

    engine::Millis now() const override { return now_; }
    std::int64_t unixTime() const override;

    desktop::Renderer renderer;
    sdk::StandIns sdks;
    NetworkMode network = NetworkMode::accepting;

    std::vector<engine::Json> events;  // In the form that zuvelo-drive prints.
    std::set<engine::DeviceOption> enabledOptions;
    std::vector<std::string> console;

private:
    const engine::DeviceInfo& device() const override { return setup_.device; }
    engine::Display display() const override { return display_; }
    engine::MemoryUse memoryUse() const override;
    std::string exceptionTrace() const override;
    void log(std::string_view line) override { console.emplace_back(line); }
    void openUrl(const std::string& url) override;
    void requestExit() override;
    void enable(engine::DeviceOption option) override { enabledOptions.insert(option); }
    bool showAlert(const engine::Alert& alert) override;
    void saveScreenshot(const std::string& name, const std::function<void(engine::Canvas&)>& draw) override;

    void play(const std::string& file) override;
    void setVolume(double volume) override;

    bool isConnected() override { return network != NetworkMode::offline; }
    void post(engine::HttpRequest request, ResponseListener listener) override;

    void later(engine::Millis delay, std::function<void()> handler);

    DeviceSetup setup_;
    engine::Display display_;
    engine::Millis now_{0};
    engine::Timers timers_;  // The platform's own, for what it answers later.
    std::vector<engine::Timer> pending_;
    std::optional<engine::Alert> alert_;
};

}  // namespace zuvelo::headless
