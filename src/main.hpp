#pragma once

#include <optional>
#include <vector>

#include "config.hpp"
#include "engine/runtime.hpp"
#include "mod/orientation_handler.hpp"
#include "mod/services.hpp"
#include "scene/splash.hpp"

namespace zuvelo {

// The whole app on one platform's ports. Making it runs start-up, which throws when a puzzle database or
// the language file is missing. Destroying it writes nothing: a platform sends SystemEvent::exit first.
class App {
public:
    App(const engine::Ports& ports, BuildConfig config);

    engine::Runtime& runtime() { return runtime_; }
    mod::Services& services() { return services_; }

private:
    void setUpDevice();
    void startTools();
    void makePlayOrders();
    void startReports();
    void closeSplash();
    void quit();

    engine::Runtime runtime_;
    mod::Services services_;
    std::optional<scene::Splash> splash_;
    mod::OrientationHandler orientationHandler_;

    std::vector<engine::Handle> globals_;
    std::vector<engine::Handle> tools_;
    engine::Handle keyHandler_;
    engine::Handle errorListener_;
    engine::Timer leakMonitor_;
    engine::Timer analyticsPost_;
};

}  // namespace zuvelo
