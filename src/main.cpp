/*
 * Brings the app up and takes it down. The constructor seeds the generator, registers the scenes,
 * sets up the device, tools, play orders and reports, and only then starts the splash, whose
 * callback closes it and opens the first scene. Timers and listeners stay in members, since
 * dropping their handles would end them. Build flags decide which device options and tools are
 * switched on.
 */
#include "main.hpp"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "mod/languageswitch.hpp"
#include "mod/performance.hpp"
#include "mod/play_order.hpp"
#include "mod/quit_prompt.hpp"
#include "mod/reports.hpp"
#include "mod/screenshot.hpp"
#include "scene/scenes.hpp"

namespace zuvelo {
namespace {

using engine::DeviceOption;

constexpr std::chrono::minutes kLeakMonitorPeriod{5};
constexpr int kFirstImmersiveApiLevel = 19;

engine::RuntimeOptions runtimeOptions() {
    return {.contentArea = {kContentWidth, kContentHeight},
            .frameTime = engine::Millis(1000 / kFramesPerSecond),
            .systemFont = mod::fontDir + std::string("OpenSans.ttf"),
            .systemFontBold = mod::fontDir + std::string("OpenSans-Bold.ttf")};
}

}  // namespace

App::App(const engine::Ports& ports, BuildConfig config)
    : runtime_(ports, runtimeOptions()),
      services_(runtime_, std::move(config), scene::puzzleTypes()),
      splash_(std::in_place, runtime_, [this] { closeSplash(); }),
      orientationHandler_(services_),
      globals_(mod::defineGlobals(services_)) {
    // Seeded before makePlayOrders, because the play orders draw from this generator.
    runtime_.random.seed(services_.now());
    scene::addScenes(services_);
    setUpDevice();
    startTools();
    makePlayOrders();
    startReports();

    splash_->start();
    runtime_.system(engine::SystemEvent::start);
}

void App::setUpDevice() {
    const mod::MyData& myData = services_.myData;
    const engine::Ports& ports = runtime_.ports;
    ports.system.enable(DeviceOption::hiddenStatusBar);
    // The simulator gets the hidden status bar and nothing else from here: no multitouch, no
    // platform options and no social SDK.
    if (myData.modeSimulator) return;

    runtime_.touches.activateMultitouch();
    if (myData.isAndroidStoreBuild()) {
        // A device that does not tell its API level counts as level 19 and so gets the immersive
        // bars.
        const int apiLevel = ports.system.device().androidApiLevel.value_or(kFirstImmersiveApiLevel);
        ports.system.enable(apiLevel < kFirstImmersiveApiLevel ? DeviceOption::lowProfileSystemBars
                                                               : DeviceOption::immersiveStickySystemBars);
    } else if (myData.isAppleDevice) {
        ports.system.enable(DeviceOption::ambientAudioMix);
        // Marks the documents that exist at this launch; one that is written later is not covered
        // by this pass.
        for (const std::string& name : ports.documents.list()) ports.documents.markForBackup(name);
    } else if (myData.isHTML5) {
        ports.system.enable(DeviceOption::verboseShaderOutput);
        ports.system.enable(DeviceOption::visibleMouseCursor);
    }
    // Stands outside the chain above, so it applies to a store build of whichever platform. The
    // callback refers to the social object itself and can therefore come after this method has
    // returned.
    if (myData.isStoreBuild())
        ports.sdks->social.init([&social = ports.sdks->social] { social.reportInstall(); });
}

void App::startTools() {
    if (services_.myData.modeSimulator) {
        tools_.push_back(mod::listenForScreenshot(services_));
        tools_.push_back(mod::listenForLanguageSwitch(services_));
    }
    if (services_.config.isTestModePerformance) {
        auto& meter = runtime_.overlay.add<mod::PerformanceMeter>(runtime_);
        const auto place = [this, &meter] {
            // Read again at each call, so that the meter follows the new metrics: centred on the
            // content area and 30 units above the screen's lower edge.
            const mod::DeviceMetrics& metrics = services_.myData.metrics;
            meter.moveTo({metrics.contentArea().width / 2, metrics.screen.height - 30});
        };
        // The listener hears only later resizes, so the first placement is made by hand.
        place();
        tools_.push_back(runtime_.resizeEvents.listen(place));
    }
}

void App::makePlayOrders() {
    // In the order of their codes, which fixes the draws that each type takes from the one generator.
    std::vector<mod::PuzzleType> types = services_.puzzleTypes;
    // Sorts a copy, which leaves the order in services_ alone. Types of equal code could come out
    // either way round, so the draws are fixed only while the codes differ.
    std::sort(types.begin(), types.end(),
              [](const auto& one, const auto& other) { return one.code < other.code; });
    mod::puzzleOrder(services_, types);
}

void App::startReports() {
    // The first check comes after a full period, not at launch.
    leakMonitor_ = runtime_.timers.every(kLeakMonitorPeriod, [this] { mod::monitorVars(services_); });
    analyticsPost_ =
        runtime_.timers.every(mod::Analytics::kPeriod, [this] { services_.analytics.postEvent(); });
    // Before any screen's, so that it sees the quit guard as the screens left it after the earlier keys.
    keyHandler_ = mod::listenForQuit(services_, [this] { quit(); });
    services_.analytics.init();
    errorListener_ = runtime_.unhandledErrors.listen(
        [this](const engine::UnhandledError& error) { mod::appUnhandledErrorListener(services_, error); });
}

void App::closeSplash() {
    // Loading a font takes a moment, which is better spent here than on a screen's first frame.
    const mod::Fonts& fonts = services_.fonts;
    // The heights are dropped; the calls are made for the loading that they cause.
    for (const engine::Font* font : {&fonts.bold, &fonts.medium, &fonts.sansBold, &fonts.sans})
        font->capHeight();

    splash_.reset();
    // Sent before gotoScene, so that the orientation listeners have run by the time the first
    // scene is asked for.
    runtime_.orientationEvents.emit(std::nullopt);
    runtime_.ports.system.enable(DeviceOption::noIdleTimer);
    runtime_.scenes.gotoScene("scene.start");
}

void App::quit() {
    runtime_.ports.system.requestExit();
    // Should events still arrive after the request, these two no longer react to them. A handle
    // may be dropped from inside its own listener, because Signal::emit holds a lock on the
    // listener while it runs.
    keyHandler_ = {};
    errorListener_ = {};
}

}  // namespace zuvelo
