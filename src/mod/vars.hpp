#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config.hpp"
#include "engine/runtime.hpp"
#include "mod/metrics.hpp"
#include "mod/puzzle_database.hpp"
#include "mod/puzzle_type.hpp"
#include "mod/settings.hpp"

// The state that the services and the screens share, and how it begins.
namespace zuvelo::mod {

inline constexpr const char* audioDir = "audio/";
inline constexpr const char* dataDir = "data/";
inline constexpr const char* fontDir = "fonts/";
inline constexpr const char* imgDir = "images/";

inline constexpr engine::Color color_txt1{0, 0, 0};
inline constexpr engine::Color color_txt2{255, 255, 255};
inline constexpr engine::Color color_popup_hd{255, 243, 197};
inline constexpr engine::Color color_popup_text{11, 63, 64};
inline constexpr engine::Color color_popup_btn{240, 252, 252};
inline constexpr double active_alpha = 0.4;   // Of the black copy that darkens a pressed control.
inline constexpr double overlay_alpha = 0.8;  // Of the black under a popup.

struct MyData {
    bool isAndroidGoogle = false;
    bool isAndroidAmazon = false;
    bool isAppleDevice = false;
    bool isHTML5 = false;
    bool modeSimulator = false;

    StoreConfig store;  // All empty off the stores.
    DeviceMetrics metrics;

    // Read from the settings once, at launch.
    bool getUserConsent = true;
    std::string isAppVersionInstalled;
    bool audio = false;  // True while muted.
    bool isRateMessage = false;
    double isRateMessageShown = 0;  // Unix seconds, like the next.
    double isInterstitialShown = 0;

    std::int64_t analyticsDateToUse = 0;  // Stamps the buffer files that new records go into.
    bool alreadyLoaded = false;           // The start screen has been up in this run.
    bool isInterstitialShow = false;      // The next puzzle may be preceded by an interstitial.
    bool adsClosed = false;
    bool adsPlaybackEnded = false;

    const PuzzleType* puzzle_type = nullptr;  // Chosen on the start screen.
    std::optional<PuzzleEntry> puzzle;        // Chosen on the list, until its screen is left.

    bool isAndroidStoreBuild() const { return isAndroidGoogle || isAndroidAmazon; }
    bool isStoreBuild() const { return isAndroidStoreBuild() || isAppleDevice; }
    double masterVolume() const { return audio ? 0 : 0.3; }
};

// What the list remembers of a type, as it is at first and after a reset of progress.
Json defaultChoices(const PuzzleType& type);
Json defaultSettings(const engine::Ports& ports, const BuildConfig& config,
                     const std::vector<PuzzleType>& puzzleTypes);

MyData makeMyData(const engine::Runtime& runtime, const BuildConfig& config, const Settings& settings);

// The device's language, unless the player's own choice overrides it. Always one of kLanguages.
std::string_view chooseLanguage(Settings& settings, std::string_view deviceLanguage);

}  // namespace zuvelo::mod
