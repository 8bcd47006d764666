// The ad service on each build, and the availability checks.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "mod/functions.hpp"
#include "support/player.hpp"

namespace zuvelo::test {
namespace {

using engine::AdType;
using headless::NetworkMode;
using testing::ElementsAre;
using testing::IsEmpty;

// Starts a headless player for a build and compares the calls its ad service makes to the SDK with
// the answers of canShow and the flags adsClosed and adsPlaybackEnded in MyData. A test first lets
// the two seconds pass after which the SDK starts, then calls the service or sends an SDK event,
// and reads the recorded calls back. Reading takes the records away, so a read whose result is
// dropped just clears the ground for the next check. An ad counts as loaded until a test says
// otherwise.
constexpr AdType kAdTypes[] = {AdType::banner, AdType::interstitial, AdType::rewardedVideo};

// "show banner" and the like, in the order of the calls.
std::vector<std::string> adCalls(Player& player) {
    // at() throws on a record without the field, so a record of another shape fails the test
    // instead of passing as an empty word.
    std::vector<std::string> calls;
    for (const Json& event : player.takeEvents("ad")) {
        calls.push_back(event.at("call").get<std::string>() + " " + event.at("type").get<std::string>());
    }
    return calls;
}

// The calls of the main SDK's other functions, as "ads.setDebugMode {"on":false}".
std::vector<std::string> sdkCalls(Player& player) {
    std::vector<std::string> calls;
    for (const Json& event : player.takeEvents("sdk")) {
        // The analytics calls of a store build share the "sdk" records. They are skipped here, but
        // taken away with the rest, so a test that needs both must read the records itself.
        if (event.at("call").get<std::string>().starts_with("ads.")) {
            calls.push_back(event.at("call").get<std::string>() + " " + event.at("args").dump());
        }
    }
    return calls;
}

// Up to the moment at which the start screen has started the ad SDK.
void startWithAds(Player& player) {
    // Anything that must hold at launch, such as the config or the settings, has to be set before
    // this call.
    player.start();
    player.wait(2s);
}

void clearFlags(mod::MyData& myData) {
    // Both flags stay set until something clears them, so a test that shows two ads in a row must
    // reset them in between.
    myData.adsClosed = myData.adsPlaybackEnded = false;
}

TEST(Ads, TheSimulatorPretendsThatEveryAdIsShownAtOnce) {
    Player player("simulator");
    startWithAds(player);
    mod::Ads& ads = player.services().ads;
    mod::MyData& myData = player.services().myData;
    for (const AdType type : kAdTypes) EXPECT_TRUE(ads.canShow(type));

    // A banner has no end to wait for, so it leaves both flags alone. An interstitial sets
    // adsClosed, and a rewarded video sets adsPlaybackEnded as well.
    ads.show(AdType::banner);
    ads.hide(AdType::banner);
    EXPECT_FALSE(myData.adsClosed || myData.adsPlaybackEnded);
    ads.show(AdType::interstitial);
    EXPECT_TRUE(myData.adsClosed);
    EXPECT_FALSE(myData.adsPlaybackEnded);
    // Otherwise the adsClosed of the interstitial could already meet half of the check on the
    // video.
    clearFlags(myData);
    ads.show(AdType::rewardedVideo);
    EXPECT_TRUE(myData.adsClosed && myData.adsPlaybackEnded);
    // Nothing has taken the records before this, so it covers the start too: not even an init call
    // was made.
    EXPECT_THAT(adCalls(player), IsEmpty());
}

TEST(Ads, TheDesktopAndTheBrowserHaveNone) {
    for (const char* build : {"desktop", "browser"}) {
        SCOPED_TRACE(build);
        Player player(build);
        startWithAds(player);
        mod::Ads& ads = player.services().ads;
        for (const AdType type : kAdTypes) {
            EXPECT_FALSE(ads.canShow(type));
            // Shown in spite of the refusal, to prove that such a call sets no flag and reaches no
            // SDK.
            ads.show(type);
        }
        EXPECT_FALSE(mod::checkButtonAvailable(player.services()));
        EXPECT_FALSE(player.services().myData.adsClosed || player.services().myData.adsPlaybackEnded);
        EXPECT_THAT(adCalls(player), IsEmpty());
    }
}

TEST(Ads, TheMainSdkStartsWithTheKeysAndTheConsentOfThisLaunch) {
    for (const std::string build : {"google", "apple"}) {
        for (const bool isTestMode : {false, true}) {
            SCOPED_TRACE(build + (isTestMode ? " in test mode" : ""));
            Player player(build);
            player.config.isTestMode = isTestMode;
            // Stored before the start, because the init options carry the consent as it stands at
            // launch; it comes back below as hasUserConsent.
            player.putSettings({{"isConsent", false}});
            player.start();
            // Together with the single millisecond further down, this pins the SDK's start to
            // exactly 2000 ms after start().
            player.wait(1999ms);
            EXPECT_THAT(adCalls(player), IsEmpty());
            // Drops what was called before the SDK started, so that the list below holds just the
            // calls that come with init.
            sdkCalls(player);
            player.wait(1ms);

            const std::vector<Json> init = player.takeEvents("ad");
            ASSERT_EQ(init.size(), 1);
            // Compares the whole object, so an added option fails as surely as a changed one. The
            // ad types are an array, whose order counts too.
            EXPECT_EQ(init[0].at("options"),
                      (Json{{"androidAppKey", "00000000"},
                            {"iosAppKey", "000000000"},
                            {"hasUserConsent", false},
                            {"asksTrackingConsent", true},
                            {"clientSideRewards", false},
                            {"offerWall", false},
                            {"adTypes", {"rewardedVideo", "interstitial", "banner"}}}));
            // ElementsAre also checks the order. The doubled braces are how fmt writes a literal
            // one, and a bool prints as true or false, just as in JSON.
            EXPECT_THAT(sdkCalls(player),
                        ElementsAre("ads.setSocialAdTracking {\"on\":true}",
                                    "ads.setMetadata {\"key\":\"socialAdCacheFlag\",\"value\":\"IMAGE\"}",
                                    "ads.setMetadata {\"key\":\"maxAdContentRating\",\"value\":"
                                    "\"MAX_AD_CONTENT_RATING_MA\"}",
                                    fmt::format("ads.setDebugMode {{\"on\":{}}}", isTestMode)));
        }
    }
}

TEST(Ads, TheMainSdkTracksOnlyWhileTheLastEventAuthorisedIt) {
    Player player("google");
    startWithAds(player);
    sdkCalls(player);
    const sdk::StandIns& sdks = player.app().platform.sdks;
    mod::MyData& myData = player.services().myData;

    // What holds after the event: the value passed on to the SDK, and the state of the two flags,
    // which add up over the steps.
    struct Step {
        engine::AdEvent event;
        bool tracks;
        bool closed;
        bool playbackEnded;
    };
    // The steps share one player. Tracking follows the latest event alone: "adRewarded" has no
    // status and so turns off what "authorized" had turned on. The flags are never cleared here,
    // so playbackEnded stays true from the second step on and closed from the fourth.
    const std::vector<Step> steps{{{"att event", "authorized"}, true, false, false},
                                  {{"adRewarded", ""}, false, false, true},
                                  {{"att event", "authorized"}, true, false, true},
                                  {{"adClosed", ""}, false, true, true},
                                  {{"att event", "denied"}, false, true, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.event.phase + " " + step.event.status);
        sdks.sendAdEvent(step.event);
        // Exactly one call per event, even if the value stays the same: the last two steps both
        // send false.
        EXPECT_THAT(sdkCalls(player),
                    ElementsAre(fmt::format("ads.setSocialAdTracking {{\"on\":{}}}", step.tracks)));
        EXPECT_EQ(myData.adsClosed, step.closed);
        EXPECT_EQ(myData.adsPlaybackEnded, step.playbackEnded);
    }
}

TEST(Ads, TheMainSdkLoadsAMissingInterstitialAndBanner) {
    Player player("google");
    startWithAds(player);
    adCalls(player);
    sdk::StandIns& sdks = player.app().platform.sdks;
    mod::Ads& ads = player.services().ads;

    EXPECT_TRUE(ads.canShow(AdType::interstitial));
    for (const AdType type : kAdTypes) sdks.setAdLoaded(type, false);
    EXPECT_FALSE(ads.canShow(AdType::interstitial));
    EXPECT_FALSE(ads.canShow(AdType::rewardedVideo));
    // Asking about a missing interstitial requests it, while asking about a missing video requests
    // nothing. The first question, with the ad still loaded, made no request either.
    EXPECT_THAT(adCalls(player), ElementsAre("load interstitial"));

    // The second show comes whichever screen is up by then.
    ads.show(AdType::banner);
    EXPECT_THAT(adCalls(player), ElementsAre("show banner", "load banner"));
    player.openList("zvb");
    player.wait(2s);
    // The load request did not mark the banner as loaded, yet the repeat comes within two seconds
    // and asks for no further load.
    EXPECT_THAT(adCalls(player), ElementsAre("show banner"));

    // Hiding it cancels the second show.
    ads.show(AdType::banner);
    ads.hide(AdType::banner);
    // Longer than the two seconds in which the repeat came above, so its absence shows that it was
    // cancelled and not just late.
    player.wait(3s);
    EXPECT_THAT(adCalls(player), ElementsAre("show banner", "load banner", "hide banner"));

    sdks.setAdLoaded(AdType::banner, true);
    ads.show(AdType::banner);
    player.wait(3s);
    // With the banner loaded, one show is enough: no load request and no repeat.
    EXPECT_THAT(adCalls(player), ElementsAre("show banner"));
}

TEST(Ads, TheAmazonBuildUsesTheOtherSdk) {
    Player player("amazon");
    player.config.isTestMode = true;
    startWithAds(player);
    const std::vector<Json> init = player.takeEvents("ad");
    ASSERT_EQ(init.size(), 1);
    // Here the test mode travels in the init options, where the main SDK gets a separate
    // setDebugMode call. That is why the list of SDK calls below is empty.
    EXPECT_EQ(init[0].at("options"), (Json{{"appKey", player.config.amazon.advertisement_mediationAlt},
                                           {"hasUserConsent", true},
                                           {"bannerAnimation", true},
                                           {"checksStoragePermission", false},
                                           {"testMode", true},
                                           {"adTypes", {"banner", "interstitial", "rewardedVideo"}}}));
    EXPECT_THAT(sdkCalls(player), IsEmpty());

    sdk::StandIns& sdks = player.app().platform.sdks;
    mod::Ads& ads = player.services().ads;
    for (const AdType type : kAdTypes) sdks.setAdLoaded(type, false);
    for (const AdType type : kAdTypes) EXPECT_FALSE(ads.canShow(type));
    ads.show(AdType::banner);
    player.wait(3s);
    // Unlike the main SDK, a missing ad leads to no load request, and the banner is not shown a
    // second time.
    EXPECT_THAT(adCalls(player), ElementsAre("show banner"));
    sdks.setAdLoaded(AdType::rewardedVideo, true);
    EXPECT_TRUE(ads.canShow(AdType::rewardedVideo));

    mod::MyData& myData = player.services().myData;
    // The event names differ between the SDKs: "adClosed" belongs to the main one and must do
    // nothing here, where "closed" and "playbackEnded" set the flags.
    sdks.sendAdEvent({"adClosed"});
    EXPECT_FALSE(myData.adsClosed);
    sdks.sendAdEvent({"playbackEnded"});
    EXPECT_TRUE(myData.adsPlaybackEnded);
    sdks.sendAdEvent({"closed"});
    EXPECT_TRUE(myData.adsClosed);
}

TEST(Ads, FlagsLeftFromAnEarlierAdAreClearedBeforeTheNextOne) {
    for (const char* build : {"google", "amazon"}) {
        SCOPED_TRACE(build);
        Player player(build);
        startWithAds(player);
        mod::MyData& myData = player.services().myData;
        for (const AdType type : kAdTypes) {
            myData.adsClosed = myData.adsPlaybackEnded = true;
            player.services().ads.show(type);
            // Showing a banner must not disturb the flags; the other two types clear both before
            // the ad starts.
            const bool isKept = type == AdType::banner;
            EXPECT_EQ(myData.adsClosed, isKept);
            EXPECT_EQ(myData.adsPlaybackEnded, isKept);
        }
        // The video that was asked for last ends the wait by its own events.
        player.app().adRewarded();
        // Relies on the rewarded video standing last in kAdTypes. Its show cleared both flags, so
        // adsPlaybackEnded can only come from the reward.
        EXPECT_TRUE(myData.adsPlaybackEnded);
        EXPECT_FALSE(myData.adsClosed);
    }
}

TEST(Ads, AButtonIsAvailableOnlyOnlineAndWithAVideoToShow) {
    struct Case {
        std::string build;
        bool isLoaded;
        NetworkMode network;
        bool isAvailable;
    };
    // A simulator needs no loaded video, but it does need a network. Refusing and silent networks
    // still count as a connection; offline alone does not.
    const std::vector<Case> cases{
        {"simulator", false, NetworkMode::accepting, true}, {"simulator", true, NetworkMode::offline, false},
        {"google", true, NetworkMode::refusing, true},      {"google", false, NetworkMode::accepting, false},
        {"google", true, NetworkMode::offline, false},      {"amazon", true, NetworkMode::silent, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.build + " " + std::to_string(static_cast<int>(c.network)));
        Player player(c.build);
        startWithAds(player);
        // Set after the start, so that the ad SDK comes up under the same conditions in each case.
        player.app().platform.sdks.setAdLoaded(AdType::rewardedVideo, c.isLoaded);
        player.app().platform.network = c.network;
        EXPECT_EQ(mod::checkConnection(player.services()), c.network != NetworkMode::offline);
        EXPECT_EQ(mod::checkButtonAvailable(player.services()), c.isAvailable);
    }
}

}  // namespace
}  // namespace zuvelo::test
