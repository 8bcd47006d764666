/*
 * Picks at most one ad SDK for the build, starts it after a delay and passes loading, showing and
 * hiding on to it. How an ad ended comes back through the SDK's events as flags in MyData. A
 * screen has to call show before it polls those flags, because show resets them for every ad
 * except a banner. Where no SDK was picked, canShow says yes only in the simulator.
 */
#include "mod/ads.hpp"

namespace zuvelo::mod {
namespace {

// The wait before a banner is shown a second time. The second attempt is made whether or not
// loading has finished by then.
constexpr engine::Millis kBannerLoadTime{2000};

}  // namespace

Ads::Ads(engine::Runtime& runtime, const BuildConfig& config, MyData& myData)
    : runtime_(runtime), config_(config), myData_(myData) {
    if (myData.modeSimulator || !myData.isStoreBuild()) return;
    if (myData.isAndroidAmazon) {
        sdk_ = &runtime.ports.sdks->altAds;
    } else {
        // A non-null mainSdk_ is also the sign, in the other methods, that the main SDK's own
        // start-up and explicit loading apply.
        sdk_ = mainSdk_ = &runtime.ports.sdks->mainAds;
    }
}

void Ads::initAfter(engine::Millis delay) {
    if (sdk_) initTimer_ = runtime_.timers.after(delay, [this] { mainSdk_ ? initMainSdk() : initAltSdk(); });
}

void Ads::initMainSdk() {
    mainSdk_->setSocialAdTracking(true);
    mainSdk_->setMetadata("socialAdCacheFlag", "IMAGE");
    mainSdk_->setMetadata("maxAdContentRating", "MAX_AD_CONTENT_RATING_MA");
    mainSdk_->setDebugMode(config_.isTestMode);
    mainSdk_->init(
        {.androidAppKey = config_.advertisement_mediationAndroid,
         .iosAppKey = config_.advertisement_mediationiOS,
         .hasUserConsent = myData_.getUserConsent,
         .asksTrackingConsent = true,
         .clientSideRewards = false,
         .offerWall = false,
         .adTypes = {AdType::rewardedVideo, AdType::interstitial, AdType::banner}},
        [this](const engine::AdEvent& event) {
            mainSdk_->setSocialAdTracking(event.phase == "att event" && event.status == "authorized");
            if (event.phase == "adRewarded") myData_.adsPlaybackEnded = true;
            if (event.phase == "adClosed") myData_.adsClosed = true;
        });
}

void Ads::initAltSdk() {
    runtime_.ports.sdks->altAds.init(
        {.appKey = myData_.store.advertisement_mediationAlt,
         .hasUserConsent = myData_.getUserConsent,
         .bannerAnimation = true,
         .checksStoragePermission = false,
         .testMode = config_.isTestMode,
         .adTypes = {AdType::banner, AdType::interstitial, AdType::rewardedVideo}},
        [this](const engine::AdEvent& event) {
            if (event.phase == "playbackEnded") myData_.adsPlaybackEnded = true;
            if (event.phase == "closed") myData_.adsClosed = true;
        });
}

bool Ads::canShow(AdType type) {
    if (!sdk_) return myData_.modeSimulator;
    if (sdk_->isLoaded(type)) return true;
    // A missing interstitial is requested here, so a false now can turn into true at a later call.
    if (mainSdk_ && type == AdType::interstitial) mainSdk_->load(type);
    return false;
}

void Ads::show(AdType type) {
    if (type != AdType::banner) {
        // What an earlier ad left behind would end the coming wait at once. A pretended ad is over already.
        myData_.adsClosed = myData_.modeSimulator;
        // Only a rewarded video has a reward to wait for. A pretended interstitial sets adsClosed
        // and leaves this flag false.
        myData_.adsPlaybackEnded = myData_.modeSimulator && type == AdType::rewardedVideo;
    }
    if (!sdk_) return;

    const bool mustLoadBanner = type == AdType::banner && mainSdk_ && !mainSdk_->isLoaded(type);
    sdk_->show(type);
    if (mustLoadBanner) {
        mainSdk_->load(type);
        bannerRetry_ = runtime_.timers.after(kBannerLoadTime, [this] { sdk_->show(AdType::banner); });
    }
}

void Ads::hide(AdType type) {
    // Without this, a banner hidden within two seconds of being shown could come back through the
    // pending retry.
    if (type == AdType::banner) bannerRetry_ = {};
    if (sdk_) sdk_->hide(type);
}

}  // namespace zuvelo::mod
