/*
 * Collects events and device descriptions as JSON records in buffer files, named after the kind of
 * record and the stamp in analyticsDateToUse. Both kinds go through append, which adds the system
 * fields, finds a free key and saves the file. postEvent starts a posting pass and then moves the
 * stamp on, so that later records begin a new file. Screen views take another way: they go
 * straight to the analytics SDK and never into a buffer.
 */
#include "mod/analytics.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "mod/times_file.hpp"

namespace zuvelo::mod {
namespace {

// Indexed by the number behind the device's targetStore, so the order here must follow those
// values. A number past the end makes at() throw.
constexpr std::array<std::string_view, 4> kStoreNames{"none", "google", "apple", "amazon"};

// Any fraction counts as a full unit: 375.2 gives "376".
std::string roundedUp(double measure) {
    return std::to_string(std::lround(std::ceil(measure)));
}

std::string sizeText(engine::Size size) {
    return roundedUp(size.width) + "x" + roundedUp(size.height);
}

}  // namespace

Analytics::Analytics(engine::Runtime& runtime, const BuildConfig& config, MyData& myData)
    : runtime_(runtime),
      config_(config),
      myData_(myData),
      postPass_(runtime, config.collectorHost, myData.isStoreBuild() || myData.modeSimulator) {}

void Analytics::init() {
    if (myData_.isStoreBuild()) runtime_.ports.sdks->analytics.init();
}

void Analytics::sendScene() {
    const std::string& scene = runtime_.scenes.currentName();
    if (myData_.isStoreBuild() && !scene.empty()) {
        runtime_.ports.sdks->analytics.logEvent("screen_view", {{"scene", scene}});
    }
}

void Analytics::sendEvent(std::string_view kind, std::string text) {
    // Question marks are dropped and single quotes become double ones. The check for empty text
    // comes afterwards, so a text of nothing but question marks is not recorded.
    std::erase(text, '?');
    std::replace(text.begin(), text.end(), '\'', '"');
    if (kind.empty() || text.empty()) return;

    const engine::System& system = runtime_.ports.system;
    // The memory is in kilobytes, and the added 512 rounds it to the nearest one: 1535 bytes give
    // 1 and 1536 give 2.
    const Json buffer = append(
        kEventBuffer, {{"analytics_type", "event"},
                       {"key_value", kind},
                       {"value", std::move(text)},
                       {"version", versionText()},
                       {"store", kStoreNames.at(static_cast<std::size_t>(system.device().targetStore))},
                       {"app", config_.analytics_appid},
                       {"device_info", deviceText()},
                       {"memory", std::to_string((system.memoryUse().heapBytes + 512) / 1024)}});
    // The whole buffer is posted, so events recorded earlier under the same stamp go along with
    // the error.
    if (kind == "error") postPass_.postOnce(engine::encodeJson(buffer));
}

void Analytics::sendDevice() {
    const DeviceMetrics& metrics = myData_.metrics;
    const engine::Size pixels = runtime_.ports.system.display().pixels;
    // A device has one size in pixels, however it is held.
    const auto [shortSide, longSide] = std::minmax(pixels.width, pixels.height);
    append(kDeviceBuffer, {{"analytics_type", "device"},
                           {"name", deviceText()},
                           {"screen_pixels", sizeText({shortSide, longSide})},
                           {"screen_actual", sizeText(metrics.screen)},
                           {"screen_safe", sizeText(metrics.safeArea)},
                           {"inset_top", roundedUp(metrics.insetOverwrite.top)},
                           {"inset_left", roundedUp(metrics.insetOverwrite.left)},
                           {"inset_bottom", roundedUp(metrics.insetOverwrite.bottom)},
                           {"inset_right", roundedUp(metrics.insetOverwrite.right)}});
}

void Analytics::postEvent() {
    // The limit lies one second below the stamp of the buffer now being filled, and it is taken
    // before that stamp moves on. A call at unix time 1000 sets the stamp to 1030, and the next
    // call then passes 1029.
    postPass_.run(myData_.analyticsDateToUse - 1);
    myData_.analyticsDateToUse = runtime_.ports.clock.unixTime() + kPeriod.count();
}

Json Analytics::append(std::string_view prefix, Json record) {
    const engine::System& system = runtime_.ports.system;
    record["os"] = system.device().platformName;
    record["os_version"] = system.device().platformVersion;
    record["orientation"] = engine::nameOf(system.display().orientation);

    const std::string name = bufferName(prefix, myData_.analyticsDateToUse);
    Json buffer = loadTimesFile(runtime_.store, name).value_or(emptyTimesFile());
    Json& times = buffer["times"];

    // However full the buffer is, at least half of the keys to draw from are free.
    const int keyRange = std::max(99999, 2 * static_cast<int>(times.size()));
    std::string key;
    do {
        // The key starts with the current second, so a draw can only clash with records of that
        // same second. Up to 49,999 records the draw is from 99,999 numbers; 60,000 records widen
        // it to 120,000.
        key = fmt::format("{}_{}", runtime_.ports.clock.unixTime(), runtime_.random.between(1, keyRange));
    } while (times.contains(key));
    times[key] = std::move(record);

    runtime_.store.saveJsonFile(name, buffer);
    // Handed back whether or not the file could be written, so an error event can still be posted
    // from memory.
    return buffer;
}

std::string Analytics::deviceText() const {
    const engine::DeviceInfo& device = runtime_.ports.system.device();
    const std::string product = device.manufacturer + " " + device.model;
    // The order decides where several conditions hold: the test switch wins over the simulator,
    // and the simulator over the browser name.
    if (config_.isTestModeBS) return "BROWSERSTACK " + product + " " + device.architecture;
    if (myData_.modeSimulator) return "SIMULATOR " + product;
    return myData_.isHTML5 ? device.browserName : product + " " + device.architecture;
}

std::string Analytics::versionText() const {
    // Android gives a version only on a store build, while an Apple device gives one on any build.
    // What neither branch takes is "desktop" in HTML5 and "-" otherwise.
    if (myData_.isAndroidStoreBuild())
        return config_.androidVersionCode + "_" + myData_.isAppVersionInstalled;
    if (myData_.isAppleDevice) return config_.version + "_" + myData_.isAppVersionInstalled;
    return myData_.isHTML5 ? "desktop" : "-";
}

}  // namespace zuvelo::mod
