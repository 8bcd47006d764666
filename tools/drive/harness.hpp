#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "main.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/headless/screen_objects.hpp"

namespace zuvelo::drive {

// The shipped settings, with a collector whose requests the headless platform answers itself.
BuildConfig headlessConfig();

// The whole app on the headless platform, with a player's hands on it and time under the caller's control.
// Making it runs start-up. Destroying it is a kill: the app is not told.
class Harness {
public:
    Harness(headless::DeviceSetup setup, engine::Resources& resources, engine::Documents& documents,
            BuildConfig config = headlessConfig());

    void wait(engine::Millis duration) { platform.wait(runtime(), duration); }
    void touch(engine::TouchPhase phase, engine::Point position, int finger = 0) {
        runtime().touch(finger, phase, position);
    }
    void tap(engine::Point position);
    // Press and release.
    void key(const std::string& name);
    void turn(engine::Orientation orientation) { platform.turn(runtime(), orientation); }
    void system(engine::SystemEvent event) { runtime().system(event); }
    bool pressAlertButton(int button) { return platform.pressAlertButton(runtime(), button); }
    void adRewarded();
    void adClosed();

    const std::string& scene() { return runtime().scenes.currentName(); }
    std::vector<headless::ScreenObject> look() { return headless::screenObjects(runtime()); }
    bool shot(const std::filesystem::path& file);
    // What the app asked of the platform, and its unhandled errors, since the last call.
    std::vector<engine::Json> takeEvents();

    engine::Runtime& runtime() { return app.runtime(); }

    headless::HeadlessPlatform platform;
    App app;

private:
    engine::Handle errorListener_;
};

}  // namespace zuvelo::drive
