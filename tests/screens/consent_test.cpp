// The consent screen, which nothing in the app opens: it is reached here by its name.

#include <gmock/gmock.h>

#include "list_player.hpp"

namespace zuvelo::test {
namespace {

// Settings that should count from the start must be put before this call, since it starts the
// player itself and then changes the scene.
void openConsent(Player& player) {
    player.start();
    player.app().runtime().dispatch([&] { player.app().runtime().scenes.gotoScene("scene.consent"); });
    player.settle();
}

// The texts of the analytics events that are waiting to be posted.
std::vector<std::string> recordedEvents(const Player& player) {
    std::vector<std::string> texts;
    for (const auto& [name, content] : player.documents.files) {
        if (!name.starts_with("analytics_")) continue;
        const Json buffer = Json::parse(content);
        // Each entry under "times" is one record; its key is not needed. A buffer without "times"
        // makes at() throw, which fails the test.
        for (const auto& [key, record] : buffer.at("times").items()) {
            if (record.at("analytics_type") == "event") texts.push_back(record.at("value"));
        }
    }
    return texts;
}

TEST(ConsentTest, NothingOpensIt) {
    Player player;
    player.start();
    EXPECT_EQ(player.scene(), "scene.start");
    EXPECT_FALSE(player.seesLabel("GDPR_BTN_YES"));
}

TEST(ConsentTest, AnAnswerIsStoredAndLeadsToTheStartScreen) {
    for (const bool agrees : {true, false}) {
        Player player("google");
        // The stored consent begins as the opposite of the coming answer, so the value checked at
        // the end cannot be a leftover.
        player.putSettings({{"isGDPR", false}, {"isConsent", !agrees}});
        openConsent(player);
        ASSERT_EQ(player.scene(), "scene.consent");
        const bool consentAtStart = player.services().myData.getUserConsent;
        // Clears the sounds made so far, so that the first one taken after the tap belongs to the
        // button.
        player.takeEvents("sound");

        player.tapLabel(agrees ? "GDPR_BTN_YES" : "GDPR_BTN_NO");
        player.settle();
        EXPECT_EQ(player.scene(), "scene.start");
        EXPECT_EQ(player.takeEvents("sound").at(0).at("file"), "audio/gdpr_click.mp3");
        const Json settings = player.file("settings.json");
        EXPECT_EQ(settings.at("isGDPR"), true);
        EXPECT_EQ(settings.at("isConsent"), agrees);
        EXPECT_THAT(recordedEvents(player), testing::Contains(agrees ? "GDPR: true" : "GDPR: false"));
        EXPECT_EQ(player.services().myData.getUserConsent, consentAtStart) << "it counts from the next start";
        // Starts the same player again with the settings it has just stored. Only now must the
        // consent in use follow the answer; before this it had to keep its value from the first
        // start.
        player.start();
        EXPECT_EQ(player.services().myData.getUserConsent, agrees);
    }
}

TEST(ConsentTest, APressThatSlidesOffStoresNothing) {
    Player player;
    openConsent(player);
    // Copied after the screen has opened, so that only what the press itself writes can make a
    // difference.
    const std::string before = player.documents.files.at("settings.json");
    const Point yes = player.label("GDPR_BTN_YES").box.center();
    // Presses on the middle of the button and lets go 150 units above it.
    player.drag(yes, {yes.x, yes.y - 150});
    player.settle();
    EXPECT_EQ(player.scene(), "scene.consent");
    EXPECT_EQ(player.documents.files.at("settings.json"), before);
}

TEST(ConsentTest, ThePartnerLinkAndTheButtonsAnswerAfterATurn) {
    for (const auto orientation : {engine::Orientation::portrait, engine::Orientation::landscapeLeft}) {
        Player player("google");
        player.device.insets = {30, 0, 20, 0};
        openConsent(player);
        // Turned while the screen is already open, so the taps below meet the layout as it stands
        // after the turn.
        player.app().turn(orientation);
        player.settle();
        const StoreConfig& store = player.config.google;
        // Emptied before the drag, so the single address expected below also shows that scrolling
        // opened no link.
        player.takeEvents("url");
        player.drag({400, 300}, {400, 150});  // A panel that scrolls shows the link at its end.
        player.settle();
        // The partner's name can appear more than once; the link is its last appearance.
        player.app().tap(player.texts(store.advertisement_partner_name).back().ink.center());
        const auto urls = player.takeEvents("url");
        // Has to stop the test on a mismatch, because the next line reads the first entry.
        ASSERT_EQ(urls.size(), 1u);
        EXPECT_EQ(urls[0].at("url"), store.advertisement_partner_url);
        for (const char* key : {"GDPR_BTN_NO", "GDPR_BTN_YES", "GDPR_TEXT_SUB"}) {
            const engine::Box box = player.label(key).box;
            EXPECT_LE(box.bottom, player.services().myData.metrics.screen.height) << key;
        }
        player.tapLabel("GDPR_BTN_NO");
        player.settle();
        EXPECT_EQ(player.scene(), "scene.start");
    }
}

}  // namespace
}  // namespace zuvelo::test
