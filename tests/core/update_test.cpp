// The update check, which this build's start-up never runs.

#include "mod/update.hpp"

#include <gmock/gmock.h>

#include "support/player.hpp"

namespace zuvelo::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Drives the update check through a Player, from a remote value and stored settings to the alert,
// the pressed button and the opened page. The helper plants the remote value, starts the check and
// hands back the alerts that came when its delay ran out. The table test feeds it one row at a
// time and compares both the alert and the settings file; the tests after it press the other
// button or launch again without an answer. Settings are put before the launch, and the launch
// comes before the check. The last test starts no check and expects silence.
struct Check {
    std::string build;
    std::string installed;  // The version, or the version code on Android.
    std::optional<std::string> remote;
    Json announced;  // Null: as at the first start.
    bool isAnnounced;
};

// Runs the check as loading the module would, and waits long enough for its alert.
std::vector<Json> runCheck(Player& player, const std::optional<std::string>& remote) {
    // No value leaves the platform's remote value as it stands; it does not clear it.
    if (remote) player.app().platform.sdks.remoteValues["update_available"] = *remote;
    // Held in a local so that the timer lives through both waits.
    const engine::Timer alert = mod::checkForUpdate(player.services());
    // The two waits pin the delay to 2000 ms: nothing may show after 1999 ms, and the alert is due
    // one millisecond later.
    player.wait(1999ms);
    EXPECT_THAT(player.takeEvents("alert"), IsEmpty());
    player.wait(1ms);
    return player.takeEvents("alert");
}

TEST(Update, ANewerVersionIsAnnouncedOnce) {
    // A JSON number is read by its digits and dot: 1.3 is dotted and beats 1.2.5 part by part,
    // although 13 would lose to 125. A missing part counts as zero, so 1.3 equals 1.3.0. Run
    // together, 1.2.6 becomes 126 and beats the code 125, and 1.2.10 becomes 1210 and beats 130.
    const std::vector<Check> checks{
        {"desktop", "1.2.5", R"({"appversion": "1.2.6"})", nullptr, true},
        {"desktop", "1.2.5", R"({"appversion": "1.2.6", "osversion": "6"})", nullptr, true},
        {"desktop", "1.2.5", R"({"appversion": "1.2.6", "osversion": 7})", nullptr, false},
        {"desktop", "1.2.5", R"({"appversion": "1.2.5"})", nullptr, false},
        {"desktop", "1.2.5", R"({"appversion": 1.3})", nullptr, true},
        {"desktop", "1.2.5", R"({"appversion": 2})", nullptr, false},  // Runs together: 2 is less than 125.
        // Two dotted versions compare number by number.
        {"desktop", "1.3.0", R"({"appversion": "1.2.10"})", nullptr, false},
        {"desktop", "1.2.9", R"({"appversion": "1.2.10"})", nullptr, true},
        {"desktop", "1.3", R"({"appversion": "1.3.0"})", nullptr, false},
        {"desktop", "1.2.5", R"({"appversion": "1.99999999999"})", nullptr, true},
        // Against a version code, and for the announced version, the digits run together.
        {"google", "125", R"({"appversion": "1.2.6"})", nullptr, true},
        {"amazon", "130", R"({"appversion": "1.2.10"})", nullptr, true},
        {"google", "125", R"({"appversion": 124})", nullptr, false},
        {"desktop", "1.2.5", R"({"appversion": "1.2.6"})", "1.2.6", false},
        {"desktop", "1.2.5", R"({"appversion": "1.2.6"})", 126, false},
        {"desktop", "1.2.5", R"({"appversion": "1.2.6"})", 125, true},
        // What is no number announces nothing.
        {"desktop", "1.2.5", R"({"appversion": "2.x"})", nullptr, false},
        {"desktop", "1.2.5", R"({"appversion": true})", nullptr, false},
        {"desktop", "1.2.5", R"({"appversion": "1.2.6", "osversion": "six"})", nullptr, false},
        {"desktop", "1.2.5", "{\"appversion\": ", nullptr, false},
        {"desktop", "1.2.5", "[\"1.2.6\"]", nullptr, false},
        {"desktop", "1.2.5", "126", nullptr, false},
        {"desktop", "1.2.5", std::nullopt, nullptr, false},
        {"desktop", "x", R"({"appversion": "1.2.6"})", nullptr, false},
        {"simulator", "1.2.5", R"({"appversion": "1.2.6"})", nullptr, false},
    };
    for (const Check& check : checks) {
        // All rows share the same assertions, so a failure needs the row's values to be told
        // apart.
        SCOPED_TRACE(check.build + " " + check.installed + " " + check.remote.value_or("none") + " " +
                     check.announced.dump());
        // A new player for each row keeps one row's settings out of the next. The assignment after
        // it picks its target by build: desktop and simulator compare by version, the stores by
        // version code.
        Player player(check.build);
        (check.build == "desktop" || check.build == "simulator" ? player.config.version
                                                                : player.config.androidVersionCode) =
            check.installed;
        // Null leaves the key out altogether. The rows store the version both as text, "1.2.6",
        // and as a number, 126, and both must silence the same announcement.
        if (!check.announced.is_null())
            player.putSettings({{"isAppUpdateNotificationVersion", check.announced}});
        player.launch();

        const std::vector<Json> alerts = runCheck(player, check.remote);
        // An assertion, not an expectation, because alerts[0] is read further down; a failure here
        // also ends the rows that follow.
        ASSERT_THAT(alerts, SizeIs(check.isAnnounced ? 1 : 0));
        // The flag says that an alert is waiting for its answer, so it must match whether one was
        // shown.
        EXPECT_EQ(player.file("settings.json").at("isAppUpdateNotification"), check.isAnnounced);
        if (!check.isAnnounced) continue;

        mod::Services& services = player.services();
        EXPECT_EQ(
            alerts[0],
            (Json{{"kind", "alert"},
                  {"title", services.str("POPUP_UPDATE_HD")},
                  {"message", services.str("POPUP_UPDATE_TXT", {"\n", "\n"})},
                  {"buttons", {services.str("POPUP_UPDATE_BTN2"), services.str("POPUP_UPDATE_BTN1")}}}));
        // Buttons count from one, so this presses the one labelled POPUP_UPDATE_BTN2. It clears
        // the flag without opening a page.
        player.app().pressAlertButton(1);
        EXPECT_THAT(player.takeEvents("url"), IsEmpty());
        EXPECT_EQ(player.file("settings.json").at("isAppUpdateNotification"), false);
        // The same remote value is still announced, but its version is now on record, so the
        // second check stays quiet.
        EXPECT_THAT(runCheck(player, check.remote), IsEmpty());
    }
}

TEST(Update, TheSecondButtonOpensThePageOfTheRunningStore) {
    for (const auto& [build, url] : {std::pair("google", "https://example.com/store/google"),
                                     std::pair("apple", "https://example.com/store/apple"),
                                     std::pair("amazon", "https://example.com/store/amazon")}) {
        SCOPED_TRACE(build);
        Player player(build);
        player.launch();
        ASSERT_THAT(runCheck(player, R"({"appversion": "9.0.0"})"), SizeIs(1));
        player.app().pressAlertButton(2);
        EXPECT_THAT(player.takeEvents("url"), testing::ElementsAre(Json{{"kind", "url"}, {"url", url}}));
        const Json settings = player.file("settings.json");
        EXPECT_EQ(settings.at("isAppUpdateNotification"), false);
        // The version is stored with its digits run together: 9.0.0 becomes 900.
        EXPECT_EQ(settings.at("isAppUpdateNotificationVersion"), 900);
    }
}

TEST(Update, AnAlertThatWasNeverAnsweredIsDueAgain) {
    Player player;
    player.launch();
    ASSERT_THAT(runCheck(player, R"({"appversion": "1.2.6"})"), SizeIs(1));
    // Launches again with no button pressed, so the flag in the settings is still set.
    player.launch();
    // No new remote value is planted: the unanswered alert alone must bring it back.
    EXPECT_THAT(runCheck(player, std::nullopt), SizeIs(1));
}

TEST(Update, NothingRunsIt) {
    Player player("google");
    player.launch();
    // A version high enough to be announced if the check ran, so silence proves that it did not.
    player.app().platform.sdks.remoteValues["update_available"] = R"({"appversion": "9.0.0"})";
    // Five times the alert's delay of two seconds.
    player.wait(10s);
    // Other SDK calls are allowed; only reading a remote value would betray the check.
    for (const Json& call : player.takeEvents("sdk")) EXPECT_NE(call.at("call"), "remoteConfig.value");
    EXPECT_THAT(player.takeEvents("alert"), IsEmpty());
}

}  // namespace
}  // namespace zuvelo::test
