#pragma once

#include "config.hpp"
#include "engine/runtime.hpp"
#include "mod/vars.hpp"

namespace zuvelo::mod {

using engine::AdType;

// The banner, the interstitial and the rewarded video: by an SDK on the store builds, pretended in the
// simulator, and absent elsewhere. It never calls a screen; how an ad ended shows in the flags
// `adsClosed` and `adsPlaybackEnded`, which the waiting screen polls.
class Ads {
public:
    Ads(engine::Runtime& runtime, const BuildConfig& config, MyData& myData);

    // The start goes ahead whichever screen is up by then.
    void initAfter(engine::Millis delay);
    bool canShow(AdType type);
    void show(AdType type);
    void hide(AdType type);

    static constexpr engine::Millis kPollPeriod{200};

private:
    void initMainSdk();
    void initAltSdk();

    engine::Runtime& runtime_;
    const BuildConfig& config_;
    MyData& myData_;
    engine::AdSdk* sdk_ = nullptr;
    engine::MainAdSdk* mainSdk_ = nullptr;  // The same as sdk_, where that is the main one.
    engine::Timer initTimer_;
    engine::Timer bannerRetry_;
};

}  // namespace zuvelo::mod
