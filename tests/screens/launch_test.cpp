// The launch of a puzzle from the list, with its interstitial rule, and the rating prompt of the list.

#include <numeric>

#include <gmock/gmock.h>

#include "list_player.hpp"

namespace zuvelo::test {
namespace {

// In seconds, as the app's clock counts: 12 * 3600. The tests go just past it with 43201 and stay
// 60 s short of it with 43140.
constexpr std::int64_t kHalfDay = 43200;
// In seconds too: 84 * 86400. The rating cases sit exactly on this limit and one second past it.
constexpr std::int64_t kTwelveWeeks = 7257600;

std::int64_t now(Player& player) {
    return player.app().platform.unixTime();
}

// Taking the events also uses them up, so a call counts just the ads shown since the call before
// it.
int interstitialsShown(Player& player) {
    int shown = 0;
    for (const Json& ad : player.takeEvents("ad")) {
        // The comparison adds 1 or 0, so ad events with another call or another type leave the
        // count as it is.
        shown += ad.at("call") == "show" && ad.at("type") == "interstitial";
    }
    return shown;
}

// Taps the first entry of the built list, and says whether the puzzle opened without waiting for an ad.
bool launchFirst(Player& player) {
    player.app().tap(entryBoxes(player).at(0).center());
    player.settle();
    return player.scene() != "scene.menu";
}

// The first settle reaches the menu scene, the second gives the list time to have its entries,
// which the next launchFirst needs: at(0) throws on an empty list.
void backToList(Player& player) {
    player.app().key("back");
    player.settle();
    player.settle();
}

// A run of a build with ads, whose last interstitial was shown this long before, up to the built list.
void startStoreRun(Player& player, std::int64_t sinceLastInterstitial) {
    // This first run is there so that settings can be stored. The second start below is the run
    // under test, whose launches count from none.
    player.start();
    player.putSettings({{"isInterstitialShown", now(player) - sinceLastInterstitial}});
    player.start();
    player.wait(2s);  // The ad service starts 2 s after the start screen.
    player.openList("zvb");
}

// Best times for the puzzles of a type from the id 1 to `count`.
void putFirstBestTimes(Player& player, const std::string& type, int count) {
    // Starts as `count` zeros that iota then overwrites in place: a count of 3 gives 1, 2, 3.
    std::vector<int> ids(count);
    std::iota(ids.begin(), ids.end(), 1);
    putBestTimes(player, type, ids);
}

// A run that is due an interstitial, up to its second launch: true if that waits for the ad.
bool secondLaunchWaits(Player& player) {
    // One second past the limit is enough, as the time taken to reach the list only makes the last
    // ad older.
    startStoreRun(player, kHalfDay + 1);
    launchFirst(player);
    // The first launch of a run shows no ad whatever the age of the last one, so only a second
    // launch can wait.
    backToList(player);
    return !launchFirst(player);
}

TEST(LaunchTest, NoInterstitialOnTheFirstLaunchOfARun) {
    Player player("google");
    // Five days since the last ad, so the time limit cannot be what keeps this launch free of one.
    startStoreRun(player, 10 * kHalfDay);
    EXPECT_TRUE(launchFirst(player));
    EXPECT_EQ(interstitialsShown(player), 0);
}

TEST(LaunchTest, TheSecondLaunchWaitsForItsInterstitial) {
    Player player("google");
    startStoreRun(player, kHalfDay + 1);
    ASSERT_TRUE(launchFirst(player));
    const int firstId = player.services().myData.puzzle.value().puzzle_id;
    backToList(player);

    // Read before the tap, because the stored time must be that of showing the ad and not of
    // closing it.
    const std::int64_t tappedAt = now(player);
    ASSERT_FALSE(launchFirst(player));
    EXPECT_EQ(interstitialsShown(player), 1);
    EXPECT_EQ(player.file("settings.json").at("isInterstitialShown"), tappedAt);
    player.app().tap(entryBoxes(player).at(1).center());  // Ignored while the ad is up.
    player.wait(1s);
    EXPECT_EQ(player.scene(), "scene.menu");

    player.app().adClosed();
    player.settle();
    EXPECT_EQ(player.scene(), "scene.game_zvb");
    EXPECT_EQ(player.services().myData.puzzle.value().puzzle_id, firstId) << "the first tap's puzzle opens";
    EXPECT_EQ(interstitialsShown(player), 0);

    // This is the third launch of the run, so only the fresh time stored above can hold the ad
    // back.
    backToList(player);
    EXPECT_TRUE(launchFirst(player)) << "none again soon after one";
    EXPECT_EQ(interstitialsShown(player), 0);
}

TEST(LaunchTest, NoneWithinTwelveHoursOfTheLast) {
    // The run takes a few seconds to reach the list.
    for (const std::int64_t since : {std::int64_t{0}, kHalfDay - 60}) {
        Player player("google");
        startStoreRun(player, since);
        // The first launch would be free of ads anyway. The second and third are the ones that
        // test the time limit.
        for (int launch = 0; launch < 3; ++launch) {
            EXPECT_TRUE(launchFirst(player)) << since;
            backToList(player);
        }
        EXPECT_EQ(interstitialsShown(player), 0) << since;
    }
}

TEST(LaunchTest, LeavingWhileWaitingCancelsTheLaunch) {
    Player player("google");
    ASSERT_TRUE(secondLaunchWaits(player));
    player.app().key("back");
    player.settle();
    EXPECT_EQ(player.scene(), "scene.start");
    // The ad's end arrives after the player has left, and must not open the puzzle from the start
    // screen.
    player.app().adClosed();
    player.wait(1s);
    EXPECT_EQ(player.scene(), "scene.start");
}

TEST(LaunchTest, TheWaitPausesWhileTheAppIsSuspended) {
    Player player("google");
    ASSERT_TRUE(secondLaunchWaits(player));
    player.app().system(engine::SystemEvent::suspend);
    // The ad closes during the suspension. The list has to keep that in mind without acting on it,
    // and open the puzzle after the resume.
    player.app().adClosed();
    player.wait(1s);
    EXPECT_EQ(player.scene(), "scene.menu");
    player.app().system(engine::SystemEvent::resume);
    player.settle();
    EXPECT_EQ(player.scene(), "scene.game_zvb");
}

TEST(LaunchTest, TheSimulatorsInterstitialClosesAtOnce) {
    Player player("simulator");
    startStoreRun(player, kHalfDay + 1);
    launchFirst(player);
    backToList(player);
    const std::int64_t tappedAt = now(player);
    // Tapped directly, as launchFirst would settle and so pass the moment 100 ms after the tap.
    // The puzzle opens between 100 and 300 ms.
    player.app().tap(entryBoxes(player).at(0).center());
    player.wait(100ms);
    EXPECT_EQ(player.scene(), "scene.menu");
    EXPECT_EQ(player.file("settings.json").at("isInterstitialShown"), tappedAt) << "a pretended one counts";
    player.wait(200ms);
    EXPECT_EQ(player.scene(), "scene.game_zvb");
}

TEST(LaunchTest, BuildsOffTheStoresNeverShowOne) {
    Player player;
    player.start();
    // A time of 0 makes the last ad as old as can be, so the limit of twelve hours does not
    // explain the missing ad.
    player.putSettings({{"isInterstitialShown", 0}});
    player.start();
    player.openList("zvb");
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_TRUE(launchFirst(player));
        backToList(player);
    }
    EXPECT_EQ(interstitialsShown(player), 0);
}

// A null `answer` stands for a player who has not answered yet. Otherwise it is an array of the
// stored yes or no and an offset in seconds, negative for the past.
struct RatingCase {
    const char* name;
    int bestTimes;
    Json answer;  // The keys of an earlier answer, relative to now for the time.
    bool asks;
    int othersHeld = 0;  // Ids after the best times whose value is no play time.
};

class RatingRuleTest : public testing::TestWithParam<RatingCase> {};

TEST_P(RatingRuleTest, AsksOnceTwentyPuzzlesAreSolved) {
    const RatingCase& c = GetParam();
    Player player;
    player.start();
    putFirstBestTimes(player, "zvkak", c.bestTimes);
    Json stats = player.file("stats_zvkak.json");
    // One value for each extra id, so a case may ask for three at most: at() throws beyond that.
    const std::vector<Json> others{75, nullptr, Json::object()};
    for (int other = 0; other < c.othersHeld; ++other) {
        // The ids go on after the best times: with 17 of those, the extra keys are 18, 19 and 20.
        stats["times"][mod::paddedId(c.bestTimes + other + 1)] = others.at(other);
    }
    player.putFile("stats_zvkak.json", stats);
    // Another type with enough solved puzzles of its own. The case with 19 shows that these do not
    // count for zvkak.
    putFirstBestTimes(player, "zvb", 20);
    const std::int64_t entry = now(player) + 2;  // The next run takes 2 s to the start screen.
    if (!c.answer.is_null()) {
        player.putSettings({{"isRateMessage", c.answer.at(0)},
                            {"isRateMessageShown", entry + c.answer.at(1).get<std::int64_t>()}});
    }
    player.start();
    // The two cases around 84 days differ by one second, so they mean nothing unless the run
    // starts at exactly the expected time.
    ASSERT_EQ(now(player), entry);
    player.tapImage("index_zvkak.png");
    player.wait(50ms);
    EXPECT_EQ(player.seesLabel("HD_RATING_POPUP"), c.asks) << c.name << ", above the loading overlay";
    player.settle();
    EXPECT_EQ(player.seesLabel("HD_RATING_POPUP"), c.asks) << c.name;
}

// 19 and 20 enclose the threshold, and 17 + 3 reaches it because the keys are counted, whatever
// their values. A yes still holds after 36 weeks, while a no holds up to and including 7257600 s.
INSTANTIATE_TEST_SUITE_P(
    , RatingRuleTest,
    testing::Values(RatingCase{"19 of its own", 19, nullptr, false}, RatingCase{"20", 20, nullptr, true},
                    RatingCase{"after yes", 30, {true, -3 * kTwelveWeeks}, false},
                    RatingCase{"just 84 days after no", 20, {false, -kTwelveWeeks}, false},
                    RatingCase{"a second later", 20, {false, -kTwelveWeeks - 1}, true},
                    RatingCase{"17 and three keys without a time", 17, nullptr, true, 3}),
    caseName<RatingCase>);

TEST(RatingTest, LeavingWithoutAnAnswerAsksAgain) {
    Player player;
    player.start();
    putFirstBestTimes(player, "zvkak", 20);
    player.openList("zvkak");
    ASSERT_TRUE(player.seesLabel("HD_RATING_POPUP"));
    // The whole text is kept, so that any write to the settings on leaving would show.
    const std::string settings = player.documents.files.at("settings.json");
    player.app().key("back");
    player.settle();
    EXPECT_EQ(player.scene(), "scene.start");
    EXPECT_EQ(player.documents.files.at("settings.json"), settings);
    player.openList("zvkak");
    EXPECT_TRUE(player.seesLabel("HD_RATING_POPUP"));
}

TEST(RatingTest, TheAnswerHolds) {
    for (const bool willRate : {true, false}) {
        Player player("google");
        player.start();
        putFirstBestTimes(player, "zvkak", 20);
        player.openList("zvkak");
        ASSERT_TRUE(player.seesLabel("HD_RATING_POPUP"));
        // False here because the tap does not get through the prompt, not because of an ad: the
        // scene stays the menu.
        EXPECT_FALSE(launchFirst(player)) << "the prompt covers the list";
        // Drops earlier events, so that whatever is taken below comes from the answer.
        player.takeEvents("url");

        player.tapLabel(willRate ? "BTN_RATEYES" : "BTN_RATENO");
        player.settle();
        EXPECT_FALSE(player.seesLabel("HD_RATING_POPUP"));
        const Json settings = player.file("settings.json");
        EXPECT_EQ(settings.at("isRateMessage"), willRate);
        EXPECT_EQ(settings.at("isRateMessageShown"), now(player));
        const std::vector<Json> opened = player.takeEvents("url");
        if (willRate) {
            // An assertion that ends the test, since opened[0] must not be read from an empty
            // vector.
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0].at("url"), player.config.google.appstore_url);
        } else {
            EXPECT_TRUE(opened.empty());
        }

        // Back to the list in the same run: a yes is final, and a no is only moments old.
        player.tapImage("btn_back_zvkak.png");
        player.settle();
        player.openList("zvkak");
        EXPECT_FALSE(player.seesLabel("HD_RATING_POPUP")) << willRate;
    }
}

}  // namespace
}  // namespace zuvelo::test
