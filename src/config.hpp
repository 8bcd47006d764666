#pragma once

#include <string>

// The build settings: everything a publisher fills in, in one place.
namespace zuvelo {

// The area that every screen is laid out on, in portrait. It is letterboxed onto the real screen.
inline constexpr double kContentWidth = 480;
inline constexpr double kContentHeight = 800;
inline constexpr int kFramesPerSecond = 60;
inline constexpr int kAudioFrequency = 22050;

// What differs between the stores that the app is sold through.
struct StoreConfig {
    std::string advertisement_mediationAlt;  // The second ad SDK's app key for this store.
    std::string advertisement_partner_name;
    std::string advertisement_partner_url;
    std::string appstore_url;
};

// Handed to start-up as one value, so that a test can run the app with settings of its own.
struct BuildConfig {
    std::string displayName = "Zuvelo Collection";
    std::string version = "1.2.5";
    std::string androidVersionCode = "125";

    // With no host, nothing that the app records ever leaves the device.
    std::string collectorHost;
    std::string analytics_appid = "31";

    // The first ad SDK's app keys.
    std::string advertisement_mediationAndroid = "00000000";
    std::string advertisement_mediationiOS = "000000000";

    StoreConfig google{"000000000000000000000000000000000000000000000001", "Example Ads",
                       "https://example.com/ads/privacy", "https://example.com/store/google"};
    StoreConfig apple{"000000000000000000000000000000000000000000000002", "Example Ads",
                      "https://example.com/ads/privacy", "https://example.com/store/apple"};
    StoreConfig amazon{"000000000000000000000000000000000000000000000003", "Example Mediation",
                       "https://example.com/mediation/privacy", "https://example.com/store/amazon"};

    std::string policy_url = "https://example.com/privacy";
    std::string facebook_url = "https://example.com/social/facebook";
    std::string instagram_url = "https://example.com/social/instagram";
    std::string twitter_url = "https://example.com/social/twitter";

    bool isTestMode = false;             // Console output stays on, and the ad SDKs run in their test modes.
    bool isTestModePerformance = false;  // Shows the performance meter.
    bool isTestModeBS = false;           // Marks analytics records as coming from a device farm.
    bool isTestModeSafeArea = false;     // Shades the safe area.
};

}  // namespace zuvelo
