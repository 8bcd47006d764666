// The analytics service: the records it writes on each build, and the post pass that sends them.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/records.hpp"

namespace zuvelo::test {
namespace {

using headless::NetworkMode;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Follows analytics records from the service into dated buffer files, and from there to the
// collector. The player runs on a simulated clock that starts at 1800000000, which is why that
// number appears in file names and record keys. A post pass runs 28 seconds after start() and
// again each 30 seconds; it sends the files of closed periods and closes the current one. An
// accepted file is deleted a second after its request, so the exact waits in these tests carry
// their meaning.
constexpr const char* kCollector = "https://collector.example.com/v3/";

// What one build is expected to write. The content type is kept apart from isStore because the
// simulator sends the header without being a store build.
struct Build {
    std::string name;
    std::string deviceText;
    std::string versionText;
    std::string store;
    bool isStore = false;  // Starts the analytics SDK and logs screen views.
    bool hasContentType = false;
};

const std::vector<Build> kBuilds{
    {"desktop", "Zuvelo Headless virtual", "-", "none", false, false},
    {"simulator", "SIMULATOR Zuvelo Headless", "-", "none", false, true},
    {"browser", "Headless Browser", "desktop", "none", false, false},
    {"google", "Zuvelo Headless virtual", "125_125", "google", true, true},
    {"apple", "Zuvelo Headless virtual", "1.2.5_1.2.5", "apple", true, true},
    {"amazon", "Zuvelo Headless virtual", "125_125", "amazon", true, true},
};

TEST(Analytics, AnEventRecordOnEachBuild) {
    for (const Build& build : kBuilds) {
        SCOPED_TRACE(build.name);
        Player player(build.name);
        player.start();
        // Taken before the event is sent, so that the list holds just the calls made by the start.
        const std::vector<Json> sdkCalls = player.takeEvents("sdk");
        player.services().analytics.sendEvent("logline", "it's done? yes?");

        const std::vector<Json> logged = events(player, "logline");
        ASSERT_THAT(logged, SizeIs(1));
        const Json& record = logged[0];
        const engine::DeviceInfo& device = player.device.device;
        EXPECT_EQ(record.at("analytics_type"), "event");
        // The service rewrites the text: the apostrophe becomes a double quote and the question
        // marks are dropped.
        EXPECT_EQ(record.at("value"), "it\"s done yes");
        EXPECT_EQ(record.at("version"), build.versionText);
        EXPECT_EQ(record.at("os"), device.platformName);
        EXPECT_EQ(record.at("os_version"), device.platformVersion);
        EXPECT_EQ(record.at("store"), build.store);
        EXPECT_EQ(record.at("app"), "31");
        EXPECT_EQ(record.at("device_info"), build.deviceText);
        EXPECT_EQ(record.at("orientation"), "portrait");
        // Checked by form: digits as text, with no leading zero, so a plain "0" fails as well.
        EXPECT_THAT(record.at("memory").get<std::string>(), testing::MatchesRegex("[1-9][0-9]*"));
        EXPECT_THAT(bufferFiles(player, "analytics_"), ElementsAre("analytics_1800000000.json"));

        const Json screenView{
            {"kind", "sdk"},
            {"call", "analytics.logEvent"},
            {"args", {{"name", "screen_view"}, {"parameters", {{"scene", "scene.start"}}}}}};
        const Json init{{"kind", "sdk"}, {"call", "analytics.init"}, {"args", Json::object()}};
        if (build.isStore) {
            // A superset, because the start of a store build may make other SDK calls too.
            EXPECT_THAT(sdkCalls, testing::IsSupersetOf({init, screenView}));
        } else {
            EXPECT_THAT(sdkCalls, IsEmpty());
        }

        // The kind "error" goes out at once, with every record of its buffer.
        player.services().analytics.sendEvent("error", "boom");
        const std::vector<Json> posts = player.takeEvents("post");
        ASSERT_THAT(posts, SizeIs(1));
        EXPECT_EQ(posts[0].at("url"), kCollector);
        const Json headers =
            build.hasContentType ? Json{{"Content-Type", "application/json"}} : Json::object();
        EXPECT_EQ(posts[0].at("headers"), headers);
        // Both sides are parsed, so the comparison is of content and not of layout.
        EXPECT_EQ(Json::parse(posts[0].at("body").get<std::string>()),
                  player.file("analytics_1800000000.json"));
        // No time has passed since the request, so the file is still there with the logline and
        // the error record.
        EXPECT_THAT(records(player, "analytics_"), SizeIs(2));
    }
}

TEST(Analytics, ADeviceFarmMarksTheDeviceText) {
    Player player("simulator");
    // Must be set before launch. It wins over the simulator's own text: the device text is the
    // normal one behind a prefix, with no "SIMULATOR" in it.
    player.config.isTestModeBS = true;
    player.launch();
    player.services().analytics.sendEvent("logline", "x");
    EXPECT_EQ(events(player, "logline").at(0).at("device_info"), "BROWSERSTACK Zuvelo Headless virtual");
}

TEST(Analytics, AnEventWithoutKindOrTextRecordsNothing) {
    Player player;
    player.launch();
    // The last pair has a text, but nothing is left of it once the question marks are dropped. In
    // none of the three cases is a buffer file even created.
    for (const auto& [kind, text] :
         {std::pair("", "text"), std::pair("logline", ""), std::pair("logline", "??")}) {
        player.services().analytics.sendEvent(kind, text);
    }
    EXPECT_THAT(bufferFiles(player, "analytics_"), IsEmpty());
}

TEST(Analytics, ARecordWhoseKeyIsTakenGetsAFreshOne) {
    Player player;
    player.launch();
    // The key that the next record would draw.
    engine::Random probe = player.app().runtime().random;
    // The probe is a copy, so drawing from it leaves the app's generator where it was, and the
    // service draws the same number next. This holds only as long as nothing else draws before
    // sendEvent.
    const std::string taken = fmt::format("1800000000_{}", probe.between(1, 99999));
    player.putFile("analytics_1800000000.json", {{"times", {{taken, {{"key_value", "earlier"}}}}}});

    player.services().analytics.sendEvent("logline", "later");
    const Json times = player.file("analytics_1800000000.json").at("times");
    EXPECT_EQ(times.at(taken).at("key_value"), "earlier");
    // The earlier record is unchanged and there are two keys, so the new record went under another
    // one.
    ASSERT_EQ(times.size(), 2);
}

TEST(Analytics, ADeviceRecordMeasuresTheScreen) {
    Player player;
    player.device.pixels = {960, 1600};
    // Insets count in screen units, not pixels: 960x1600 pixels are 480x800 units here. The top
    // inset of 20.2 is recorded rounded up, as 21, but the safe height uses the exact value: 800 -
    // 20.2 - 34 = 745.8, recorded as 746. The safe width is 480 - 1 - 2 = 477.
    player.device.insets = {.top = 20.2, .left = 1, .bottom = 34, .right = 2};
    player.start();

    const std::vector<Json> devices = records(player, "device_");
    ASSERT_THAT(devices, SizeIs(1));
    EXPECT_EQ(devices[0], (Json{{"analytics_type", "device"},
                                {"name", "Zuvelo Headless virtual"},
                                {"os", "linux"},
                                {"os_version", "6.1"},
                                {"screen_pixels", "960x1600"},
                                {"screen_actual", "480x800"},
                                {"screen_safe", "477x746"},
                                {"inset_top", "21"},
                                {"inset_left", "1"},
                                {"inset_bottom", "34"},
                                {"inset_right", "2"},
                                {"orientation", "portrait"}}));
}

// A file of an earlier run, due at the first pass.
const Json kEarlier{{"times", {{"1799999000_1", {{"analytics_type", "event"}}}}}};

// Returns the bodies as raw text, so that they can be compared with a file's exact contents. The
// posts are taken away, so each call sees those since the last one.
std::vector<std::string> postedBodies(Player& player) {
    std::vector<std::string> bodies;
    for (const Json& post : player.takeEvents("post")) bodies.push_back(post.at("body"));
    return bodies;
}

TEST(PostPass, EachPassSendsThePeriodThatThePassBeforeClosed) {
    Player player;
    player.putFile("analytics_1799999000.json", kEarlier);
    player.putFile("device_1799999000.json", kEarlier);
    player.start();
    player.services().analytics.sendEvent("logline", "first period");
    // Copied now, because the file must later be posted in exactly this form.
    const std::string first = player.documents.files.at("analytics_1800000000.json");
    postedBodies(player);

    player.wait(27'999ms);
    EXPECT_THAT(postedBodies(player), IsEmpty());
    player.wait(1ms);
    // Two equal bodies, one from each earlier file. The files of the running period are not sent
    // yet.
    EXPECT_THAT(postedBodies(player), ElementsAre(kEarlier.dump(), kEarlier.dump()));
    // The pass has moved the date on by 60, so later records go to a new file and the closed one
    // no longer changes.
    EXPECT_EQ(player.services().myData.analyticsDateToUse, 1'800'000'060);

    // Accepted after 50 ms, but gone no sooner than a second after the request.
    player.wait(999ms);
    EXPECT_TRUE(player.hasFile("analytics_1799999000.json"));
    player.wait(1ms);
    EXPECT_FALSE(player.hasFile("analytics_1799999000.json"));
    EXPECT_FALSE(player.hasFile("device_1799999000.json"));

    player.services().analytics.sendEvent("logline", "second period");
    // One second has passed since the first pass, so 29 more reach the second.
    player.wait(29s);
    const std::vector<std::string> second = postedBodies(player);
    EXPECT_THAT(second, testing::Contains(first));
    EXPECT_THAT(second, SizeIs(2));  // With the device record of the first period.
    EXPECT_TRUE(player.hasFile("analytics_1800000060.json"));
}

TEST(PostPass, AFileStaysUntilItsOwnRequestIsAccepted) {
    struct Case {
        NetworkMode network;
        int postsAtSecondPass;
    };
    for (const Case& c :
         {Case{NetworkMode::refusing, 2}, Case{NetworkMode::offline, 2}, Case{NetworkMode::silent, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.network));
        Player player;
        player.putFile("analytics_1799999000.json", kEarlier);
        player.start();
        // Changed before the first pass, which therefore already meets this network.
        player.app().platform.network = c.network;

        player.wait(30s);
        EXPECT_THAT(postedBodies(player), ElementsAre(kEarlier.dump()));
        player.wait(30s);
        EXPECT_TRUE(player.hasFile("analytics_1799999000.json"));
        // Still open is never posted twice.
        const std::vector<std::string> again = postedBodies(player);
        // Counts this one body, since the second pass also sends the player's own records of the
        // first period. The post of the first pass was taken above, hence the minus one: refused
        // and offline requests are repeated once, the silent one is not.
        EXPECT_EQ(std::count(again.begin(), again.end(), kEarlier.dump()), c.postsAtSecondPass - 1);

        player.app().platform.network = NetworkMode::accepting;
        // Covers the third pass, at 88 seconds after the start, and the second until deletion. The
        // silent request is still open then, so its file is neither sent again nor deleted.
        player.wait(32s);
        EXPECT_EQ(player.hasFile("analytics_1799999000.json"), c.network == NetworkMode::silent);
    }
}

TEST(PostPass, OnlyNamesOfExactlyTheBufferFormAreSentOrDeleted) {
    Player player;
    player.putFile("analytics_1799999000.json", kEarlier);
    // Each name breaks the form in one way: something before or after it, nine or eleven digits,
    // or another ending. The ones with "x" and "-" do have ten characters, so counting them is not
    // enough.
    const std::vector<std::string> others{
        "analytics_1799999000.json.bak", "my_analytics_1799999000.json",    "analytics_179999900.json",
        "device_17999990000.json",       "analytics_17999990x0.json",       "device_-179999900.json",
        "analytics_1799999000.txt",      "device_analytics_1799999000.json"};
    for (const std::string& name : others) player.putFile(name, kEarlier);
    // The name is right but "times" is not an object, so the file is set aside as damaged, with
    // its text unchanged, and not posted.
    player.documents.files["device_1799999001.json"] = "{\"times\": [1]}";
    player.start();

    player.wait(30s);
    EXPECT_THAT(postedBodies(player), ElementsAre(kEarlier.dump()));
    player.wait(2s);
    EXPECT_FALSE(player.hasFile("analytics_1799999000.json"));
    for (const std::string& name : others) EXPECT_EQ(player.file(name), kEarlier) << name;
    EXPECT_THAT(player.documents.damaged,
                ElementsAre(std::pair("device_1799999001.json", "{\"times\": [1]}")));
}

TEST(PostPass, WithoutACollectorNothingLeavesAndDueFilesAreDiscarded) {
    Player player;
    player.config.collectorHost.clear();
    player.putFile("analytics_1799999000.json", kEarlier);
    player.start();
    player.services().analytics.sendEvent("error", "boom");
    // An error record would normally go out at once. Without a host it just waits in its file.
    EXPECT_TRUE(player.hasFile("analytics_1800000000.json"));

    player.wait(30s);
    EXPECT_FALSE(player.hasFile("analytics_1799999000.json"));
    // The first pass only closes this period; the second one discards its files.
    EXPECT_TRUE(player.hasFile("analytics_1800000000.json"));
    player.wait(30s);
    EXPECT_FALSE(player.hasFile("analytics_1800000000.json"));
    EXPECT_FALSE(player.hasFile("device_1800000000.json"));
    // Nothing took the posts earlier, so this covers the whole run.
    EXPECT_THAT(player.takeEvents("post"), IsEmpty());
}

}  // namespace
}  // namespace zuvelo::test
