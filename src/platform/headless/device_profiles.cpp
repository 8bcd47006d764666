/*
 * Keeps a fixed table of device descriptions under the names of builds. They differ in platform,
 * store and version, while maker, model and language are the same for all. The simulator is the
 * desktop entry with one flag set.
 */
#include "platform/headless/device_profiles.hpp"

namespace zuvelo::headless {
namespace {

using engine::DeviceInfo;
using engine::Platform;
using engine::Store;

// The API level is filled in for Android alone and the browser's name for the browser alone;
// elsewhere they stay empty.
DeviceInfo profile(Platform platform, Store store, const char* platformName, const char* platformVersion) {
    return {.platform = platform,
            .targetStore = store,
            .platformName = platformName,
            .platformVersion = platformVersion,
            .androidApiLevel = platform == Platform::android ? std::optional(34) : std::nullopt,
            .manufacturer = "Zuvelo",
            .model = "Headless",
            .architecture = "virtual",
            .browserName = platform == Platform::browser ? "Headless Browser" : "",
            .language = "en"};
}

DeviceInfo simulating(DeviceInfo device) {
    device.isSimulator = true;
    return device;
}

}  // namespace

const std::map<std::string, DeviceInfo>& deviceProfiles() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::map<std::string, DeviceInfo> kProfiles{
        {"desktop", profile(Platform::desktop, Store::none, "linux", "6.1")},
        {"simulator", simulating(profile(Platform::desktop, Store::none, "linux", "6.1"))},
        {"browser", profile(Platform::browser, Store::none, "html5", "1")},
        {"google", profile(Platform::android, Store::google, "android", "14")},
        {"apple", profile(Platform::ios, Store::apple, "ios", "17.4")},
        {"amazon", profile(Platform::android, Store::amazon, "android", "14")},
    };
    return kProfiles;
}

}  // namespace zuvelo::headless
