/*
 * Answers the app's SDK interfaces without any real SDK: calls that ask for an action become JSON
 * events handed to the host's `record`. Both ad SDKs share one AdState, which holds the listener
 * from init and the ad types that are not loaded. Through setAdLoaded and sendAdEvent the owner
 * decides what the app sees of the ads. Remote values are looked up in a map that the owner can
 * fill.
 */
#include "platform/sdk/stand_ins.hpp"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

namespace zuvelo::sdk {
namespace {

using engine::AdType;
using engine::Json;

const char* nameOf(AdType type) {
    // The type's number is the index, so the names must keep the order of AdType. A value beyond
    // them throws std::out_of_range.
    constexpr std::array kNames{"banner", "interstitial", "rewardedVideo"};
    return kNames.at(static_cast<std::size_t>(type));
}

Json namesOf(const std::vector<AdType>& types) {
    Json names = Json::array();
    for (const AdType type : types) names.push_back(nameOf(type));
    return names;
}

// A call without arguments still carries an empty object, so `args` is there in every such event.
void recordCall(const Host& host, const char* call, Json args = Json::object()) {
    host.record({{"kind", "sdk"}, {"call", call}, {"args", std::move(args)}});
}

// What both ad SDKs do alike, whichever engine interface they implement. The host and the state
// belong to StandIns and must outlive this.
template <typename Interface>
class AdStandIn : public Interface {
public:
    AdStandIn(const Host& host, AdState& state) : host_(host), state_(state) {}

    // Types count as loaded unless listed, so a type nobody has mentioned is ready to show.
    bool isLoaded(AdType type) override { return !state_.unloaded.contains(type); }
    void show(AdType type) override { recordAd("show", nameOf(type)); }
    void hide(AdType type) override { recordAd("hide", nameOf(type)); }

protected:
    void recordAd(const char* call, const char* type) const {
        host_.record({{"kind", "ad"}, {"call", call}, {"type", type}});
    }

    // Records the start and remembers whom to tell. As the state is shared, a second init, even of
    // the other SDK, replaces the listener and both phase names.
    void start(Json options, engine::AdSdk::Listener listener, const char* rewardedPhase,
               const char* closedPhase) {
        host_.record({{"kind", "ad"}, {"call", "init"}, {"type", ""}, {"options", std::move(options)}});
        state_.listener = std::move(listener);
        state_.rewardedPhase = rewardedPhase;
        state_.closedPhase = closedPhase;
    }

    const Host& host_;

private:
    AdState& state_;
};

class MainAds : public AdStandIn<engine::MainAdSdk> {
public:
    using AdStandIn::AdStandIn;

    void init(const Options& options, Listener listener) override {
        start({{"androidAppKey", options.androidAppKey},
               {"iosAppKey", options.iosAppKey},
               {"hasUserConsent", options.hasUserConsent},
               {"asksTrackingConsent", options.asksTrackingConsent},
               {"clientSideRewards", options.clientSideRewards},
               {"offerWall", options.offerWall},
               {"adTypes", namesOf(options.adTypes)}},
              std::move(listener), "adRewarded", "adClosed");
    }

    // Only noted: loading does not take a type out of `unloaded`, so isLoaded answers as before.
    void load(AdType type) override { recordAd("load", nameOf(type)); }
    void setSocialAdTracking(bool isOn) override {
        recordCall(host_, "ads.setSocialAdTracking", {{"on", isOn}});
    }
    void setDebugMode(bool isOn) override { recordCall(host_, "ads.setDebugMode", {{"on", isOn}}); }

    void setMetadata(const std::string& key, const std::string& value) override {
        recordCall(host_, "ads.setMetadata", {{"key", key}, {"value", value}});
    }
};

class AltAds : public AdStandIn<engine::AltAdSdk> {
public:
    using AdStandIn::AdStandIn;

    // Differs from the main SDK in its options and in the words it uses for the end of an ad,
    // which start keeps in the shared state.
    void init(const Options& options, Listener listener) override {
        start({{"appKey", options.appKey},
               {"hasUserConsent", options.hasUserConsent},
               {"bannerAnimation", options.bannerAnimation},
               {"checksStoragePermission", options.checksStoragePermission},
               {"testMode", options.testMode},
               {"adTypes", namesOf(options.adTypes)}},
              std::move(listener), "playbackEnded", "closed");
    }
};

class Analytics : public engine::AnalyticsSdk {
public:
    explicit Analytics(const Host& host) : host_(host) {}

    void init() override { recordCall(host_, "analytics.init"); }

    void logEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
        recordCall(host_, "analytics.logEvent", {{"name", name}, {"parameters", parameters}});
    }

private:
    const Host& host_;
};

class Social : public engine::SocialSdk {
public:
    explicit Social(const Host& host) : host_(host) {}

    void init(std::function<void()> onReady) override {
        recordCall(host_, "social.init");
        // Handed to the host and not called here, so the app is not called back from within its
        // own init.
        host_.later(std::move(onReady));
    }

    void reportInstall() override { recordCall(host_, "social.reportInstall"); }

private:
    const Host& host_;
};

class RemoteConfig : public engine::RemoteConfigSdk {
public:
    RemoteConfig(const Host& host, const std::map<std::string, std::string>& values)
        : host_(host), values_(values) {}

    std::optional<std::string> value(const std::string& key) override {
        // Lookups are recorded too, also those that find nothing.
        recordCall(host_, "remoteConfig.value", {{"key", key}});
        const auto entry = values_.find(key);
        return entry == values_.end() ? std::nullopt : std::optional(entry->second);
    }

private:
    const Host& host_;
    // A reference to the owner's map, so values changed after construction are seen by the next
    // lookup.
    const std::map<std::string, std::string>& values_;
};

}  // namespace

// Holds the SDK objects together behind one pointer, which keeps their classes private to this
// source. They refer to members of the owner, so the owner must not move.
struct StandIns::Implementations {
    explicit Implementations(StandIns& owner)
        : mainAds(owner.host_, owner.ads_),
          altAds(owner.host_, owner.ads_),
          analytics(owner.host_),
          social(owner.host_),
          remoteConfig(owner.host_, owner.remoteValues) {}

    engine::Sdks ports() { return {mainAds, altAds, analytics, social, remoteConfig}; }

    MainAds mainAds;
    AltAds altAds;
    Analytics analytics;
    Social social;
    RemoteConfig remoteConfig;
};

// The implementations only bind references to the owner while it is still being built, and the
// ports are taken from them last.
StandIns::StandIns(Host host)
    : host_(std::move(host)),
      implementations_(std::make_unique<Implementations>(*this)),
      ports_(implementations_->ports()) {}

// Defined here because deleting the implementations needs their complete type.
StandIns::~StandIns() = default;

// Setting the same state twice changes nothing.
void StandIns::setAdLoaded(AdType type, bool isLoaded) {
    if (isLoaded) {
        ads_.unloaded.erase(type);
    } else {
        ads_.unloaded.insert(type);
    }
}

void StandIns::sendAdEvent(const engine::AdEvent& event) const {
    // Before the first init there is no listener, and the event is dropped.
    if (ads_.listener) ads_.listener(event);
}

}  // namespace zuvelo::sdk
