/*
 * Feeds taps, keys and advertisement results into the running app through its runtime. What comes
 * back gathers in platform.events, where unhandled errors join the platform's own events in the
 * order they happen, until takeEvents hands them over.
 */
#include "drive/harness.hpp"

#include <utility>

namespace zuvelo::drive {

BuildConfig headlessConfig() {
    return {.collectorHost = "collector.example.com"};
}

Harness::Harness(headless::DeviceSetup setup, engine::Resources& resources, engine::Documents& documents,
                 BuildConfig config)
    : platform(std::move(setup)),
      app(platform.ports(resources, documents), std::move(config)),
      errorListener_(runtime().unhandledErrors.listen([this](const engine::UnhandledError& error) {
          platform.events.push_back({{"kind", "error"}, {"message", error.message}});
      })) {
    // Runs only once the listener is in place, so that errors raised during this first wait are
    // recorded too.
    wait(engine::Millis(0));
}

void Harness::tap(engine::Point position) {
    touch(engine::TouchPhase::began, position);
    touch(engine::TouchPhase::ended, position);
}

void Harness::key(const std::string& name) {
    runtime().key({name, engine::KeyPhase::down});
    runtime().key({name, engine::KeyPhase::up});
}

void Harness::adRewarded() {
    runtime().dispatch([this] { platform.sdks.sendRewarded(); });
}

void Harness::adClosed() {
    runtime().dispatch([this] { platform.sdks.sendClosed(); });
}

bool Harness::shot(const std::filesystem::path& file) {
    return platform.savePng(file, [this](engine::Canvas& canvas) { runtime().draw(canvas); });
}

std::vector<engine::Json> Harness::takeEvents() {
    // Leaves an empty list behind, so each event is handed out once.
    return std::exchange(platform.events, {});
}

}  // namespace zuvelo::drive
