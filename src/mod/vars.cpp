/*
 * Works out what the app starts with: the default settings, the device and store data, and the
 * language. Services calls these in a fixed order, since each step builds on the one before:
 * defaultSettings feeds the constructor of Settings, makeMyData reads the completed settings, and
 * chooseLanguage may save to them.
 */
#include "mod/vars.hpp"

#include <algorithm>
#include <chrono>

#include "mod/localize.hpp"

namespace zuvelo::mod {
namespace {

using engine::Platform;
using engine::Store;

std::string appVersionText(Platform platform, const BuildConfig& config) {
    if (platform == Platform::android) return config.androidVersionCode;
    return platform == Platform::ios ? config.version : "-";
}

// 20261226 for the 26th of December 2026, in UTC.
int dateNumber(std::int64_t unixTime) {
    namespace chrono = std::chrono;
    // A calendar date is made from whole days, so the seconds are first rounded down to the start
    // of their day.
    const chrono::year_month_day date{
        chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(unixTime)))};
    // For the 26th of December 2026 this is 20260000 + 1200 + 26. Numbers of this form sort by
    // date.
    return static_cast<int>(date.year()) * 10000 +
           static_cast<int>(static_cast<unsigned>(date.month()) * 100 + static_cast<unsigned>(date.day()));
}

std::string_view supportedLanguage(std::string_view code) {
    // The match is exact, so a code with a region finds nothing unless the list holds it in that
    // form. The result views the constants and not the argument, which lets chooseLanguage pass a
    // temporary string and return the view.
    const auto* const language = std::find(kLanguages.begin(), kLanguages.end(), code);
    return language == kLanguages.end() ? kFallbackLanguage : *language;
}

}  // namespace

Json defaultChoices(const PuzzleType& type) {
    Json choices{{type.key("isLastDifficulty"), 1}, {type.key("isLastPuzzle"), 0}};
    // Without a default size the key is left out altogether, so Settings::has tells such a type
    // apart until a size is saved.
    if (type.defaultSize) choices[type.key("isLastGridSize")] = *type.defaultSize;
    return choices;
}

Json defaultSettings(const engine::Ports& ports, const BuildConfig& config,
                     const std::vector<PuzzleType>& puzzleTypes) {
    const std::string version = appVersionText(ports.system.device().platform, config);
    const std::int64_t now = ports.clock.unixTime();
    // The running version is stored as already announced, so a new installation is not told of the
    // version it has.
    Json defaults{{"isMute", false},
                  {"isFirsttime", true},
                  {"isRateMessage", false},
                  {"isRateMessageShown", 0},
                  {"isGDPR", true},
                  {"isConsent", true},
                  {"isAppVersionInstalled", version},
                  {"isAppUpdateNotificationVersion", version},
                  {"isAppUpdateNotification", false},
                  {"isDateInstalled", dateNumber(now)},
                  {"isInterstitialShown", now}};

    std::vector<PuzzleType> types = puzzleTypes;
    // The reserved type gets the same keys as the others, such as "isLastPuzzle_zvs", though it is
    // not in puzzleTypes.
    types.push_back(reservedType());
    for (const PuzzleType& type : types) {
        defaults.update(defaultChoices(type));
        defaults[type.key("isReadexplanation")] = false;
    }
    return defaults;
}

MyData makeMyData(const engine::Runtime& runtime, const BuildConfig& config, const Settings& settings) {
    const engine::DeviceInfo& device = runtime.ports.system.device();
    const bool isAndroid = device.platform == Platform::android;

    // Designated initializers must follow the order in which MyData declares its fields, so a new
    // field has to go in the matching place.
    MyData myData{.isAndroidGoogle = isAndroid && device.targetStore == Store::google,
                  .isAndroidAmazon = isAndroid && device.targetStore == Store::amazon,
                  .isAppleDevice = device.platform == Platform::ios && device.targetStore == Store::apple,
                  .isHTML5 = device.platform == Platform::browser,
                  .modeSimulator = device.isSimulator,
                  .metrics = measureDevice(runtime.viewport(), engine::Orientation::portrait),
                  .getUserConsent = settings.flag("isConsent"),
                  .isAppVersionInstalled = settings.text("isAppVersionInstalled"),
                  .audio = settings.flag("isMute"),
                  .isRateMessage = settings.flag("isRateMessage"),
                  .isRateMessageShown = settings.number("isRateMessageShown"),
                  .isInterstitialShown = settings.number("isInterstitialShown"),
                  .analyticsDateToUse = runtime.ports.clock.unixTime()};

    // This comes first so that an Android simulator gets the Google page whatever its target store
    // is. A device that fits no branch keeps the default store.
    if (myData.isAndroidGoogle || (myData.modeSimulator && isAndroid)) {
        myData.store = config.google;
    } else if (myData.isAppleDevice) {
        myData.store = config.apple;
    } else if (myData.isAndroidAmazon) {
        myData.store = config.amazon;
    }

    // The measures follow at the first orientation pass, before any screen needs them.
    const engine::Orientation orientation = runtime.ports.system.display().orientation;
    // A device that lies flat is neither portrait nor landscape, so it keeps the orientation that
    // measureDevice set.
    if (!engine::isFlat(orientation)) myData.metrics.deviceOrientation = orientation;
    return myData;
}

std::string_view chooseLanguage(Settings& settings, std::string_view deviceLanguage) {
    // A language counts as the player's choice only with the overwrite flag; without it,
    // isLanguage just records the last device language. A chosen language that is not supported
    // gives the fallback, and the stored value stays.
    if (settings.has("isLanguage") && settings.flag("isLanguageOverwrite")) {
        return supportedLanguage(settings.text("isLanguage"));
    }
    const std::string_view language = supportedLanguage(deviceLanguage);
    // Saving only on a difference spares a wait for the disk at each start. The defaults hold no
    // isLanguage, so the first start does save it.
    if (settings.text("isLanguage") != language) settings.save({{"isLanguage", language}});
    return language;
}

}  // namespace zuvelo::mod
