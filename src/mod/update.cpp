/*
 * Looks up the version that the remote configuration names and tells the player when it is newer
 * than the installed one. The decision has two stages: isNews raises a flag in the settings, and
 * that flag, not the comparison, schedules the alert. An answer clears the flag and stores the
 * version's digits, by which isNews later recognizes a version that was already announced.
 */
#include "mod/update.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/strings.hpp"

namespace zuvelo::mod {
namespace {

constexpr engine::Millis kAlertDelay{2000};

// 126 for "1.2.6": how a version compares with an Android version code, and how it is stored.
std::optional<std::int64_t> digitsRunTogether(std::string version) {
    std::erase(version, '.');
    return engine::parseDigits<std::int64_t>(version);
}

// As wide as the digits run together, so that a long part compares as the number that it is.
std::vector<std::optional<std::int64_t>> numbersOf(const std::string& version) {
    std::vector<std::optional<std::int64_t>> numbers;
    for (const auto piece : engine::split(version, '.')) {
        numbers.push_back(engine::parseDigits<std::int64_t>(piece));
    }
    return numbers;
}

bool isNewer(const std::string& target, const std::string& installed) {
    const auto targetDigits = digitsRunTogether(target);
    const auto installedDigits = digitsRunTogether(installed);
    if (!targetDigits || !installedDigits) return false;

    auto targetNumbers = numbersOf(target);
    auto installedNumbers = numbersOf(installed);
    // A version code has no dots, so parts cannot be compared: "1.3.0" against "126" would be 1
    // against 126. Run together, it is 130 against 126, and the target is newer.
    if (targetNumbers.size() == 1 || installedNumbers.size() == 1) return *targetDigits > *installedDigits;

    // 1.3 and 1.3.0 are the same version.
    const std::size_t length = std::max(targetNumbers.size(), installedNumbers.size());
    targetNumbers.resize(length, 0);
    installedNumbers.resize(length, 0);
    // Vectors compare from the front and the first difference decides: 1.2.10 is newer than 1.2.9
    // because 10 exceeds 9, and 2.0 is newer than 1.9.
    return targetNumbers > installedNumbers;
}

Json remoteUpdate(const engine::Ports& ports) {
    // Without SDKs, as with text that is no JSON, the result is null, and checkForUpdate falls
    // back to its default versions.
    if (!ports.sdks) return {};
    return engine::decodeJson(ports.sdks->remoteConfig.value("update_available").value_or(""))
        .value_or(Json());
}

bool isNews(const Services& services, const std::string& target, const std::string& neededSystem) {
    const BuildConfig& config = services.config;
    const std::string& installed =
        services.myData.isAndroidStoreBuild() ? config.androidVersionCode : config.version;
    // Only the major number counts: a needed "12.4" accepts a system "12.1". A needed version that
    // cannot be read rules the update out, while an unreadable system version counts as 0.
    const auto neededMajor = numbersOf(neededSystem).front();
    const std::int64_t systemMajor =
        numbersOf(services.runtime.ports.system.device().platformVersion).front().value_or(0);
    // The default is the version as text, such as "1.2.6", while announce stores the number 126.
    // Both come out as 126 when compared.
    const auto announced = engine::textOf(services.settings.value("isAppUpdateNotificationVersion"));

    return isNewer(target, installed) && neededMajor && systemMajor >= *neededMajor &&
           digitsRunTogether(announced.value_or("")) != digitsRunTogether(target);
}

void announce(Services& services, const std::string& target) {
    services.runtime.showAlert(
        {.title = services.str("POPUP_UPDATE_HD"),
         .message = services.str("POPUP_UPDATE_TXT", {"\n", "\n"}),
         .buttons = {services.str("POPUP_UPDATE_BTN2"), services.str("POPUP_UPDATE_BTN1")},
         .onButton = [&services, version = digitsRunTogether(target).value_or(0)](int button) {
             if (button == 2) services.openUrl(services.myData.store.appstore_url);
             // Any answer settles this version, including the one that does not open the store.
             services.settings.save(
                 {{"isAppUpdateNotification", false}, {"isAppUpdateNotificationVersion", version}});
         }});
}

}  // namespace

engine::Timer checkForUpdate(Services& services) {
    if (services.myData.modeSimulator) return {};
    services.settings.reload();

    const Json update = remoteUpdate(services.runtime.ports);
    // A target of "0" is not newer than any installed version, so a configuration without a
    // version raises no flag.
    const std::string target = engine::textOf(engine::fieldOf(update, "appversion")).value_or("0");
    const std::string neededSystem = engine::textOf(engine::fieldOf(update, "osversion")).value_or("0");
    if (isNews(services, target, neededSystem)) services.settings.save({{"isAppUpdateNotification", true}});

    // An alert that was never answered is still due from an earlier start.
    if (!services.settings.flag("isAppUpdateNotification")) return {};
    return services.runtime.timers.after(kAlertDelay, [&services, target] { announce(services, target); });
}

}  // namespace zuvelo::mod
