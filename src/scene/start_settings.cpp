/*
 * Fills the settings list row by row and keeps the sound button's picture in step with
 * myData.audio. The constructor adds the rows, lets the list scroll if they are too tall, and
 * draws the sound button's first state; after that toggleSound redraws it on each tap. The other
 * rows open a page or another popup.
 */
#include "scene/start_settings.hpp"

namespace zuvelo::scene {

SettingsPopup::SettingsPopup(Services& services, Popup& resetOverview, Popup& helpOverview)
    : ListPopup(services, "HD_SETTINGS", 21),
      popup_settings_btn_sound_(addRow(
          services.str("TXT_SOUND"), [this] { toggleSound(); }, "btn_mute.png")) {
    // Makes a row's action. The popup is captured by reference, so it must outlive this one; it
    // opens before this one gives way.
    const auto leadTo = [this](Popup& next) {
        return [this, &next] {
            next.open();
            giveWay();
        };
    };
    addRow(services.str("TXT_SETTINGS_PRIVACY"), [this] {
        services_.openUrl(services_.config.policy_url);
        giveWay();
    });
    addRow(services.str("TXT_SETTINGS_RESETGAME"), leadTo(resetOverview));
    addRow(services.str("TXT_SETTINGS_EXPLANATION"), leadTo(helpOverview));
    addLinkRow();
    scrollIfTooTall();
    drawSoundControl();
}

void SettingsPopup::addLinkRow() {
    Group& row = addEmptyRow();
    const auto addLink = [&](double x, const char* image, const std::string& url) {
        // The address is copied into the action, which runs long after addLink's parameters are
        // gone.
        row.addAt<ui::Control>({x, 0}, services_, ui::ControlLook{image},
                               [this, url] { services_.openUrl(url); });
    };
    addLink(-120, "btn_social_rate.png", services_.myData.store.appstore_url);
    addLink(-40, "btn_social_facebook.png", services_.config.facebook_url);
    addLink(40, "btn_social_instagram.png", services_.config.instagram_url);
    addLink(120, "btn_social_twitter.png", services_.config.twitter_url);
}

void SettingsPopup::toggleSound() {
    mod::MyData& myData = services_.myData;
    myData.audio = !myData.audio;
    // masterVolume is asked after audio has flipped, so that the speaker gets the new state.
    services_.runtime.ports.speaker.setVolume(myData.masterVolume());
    services_.settings.save({{"isMute", myData.audio}});
    drawSoundControl();
}

void SettingsPopup::drawSoundControl() {
    popup_settings_btn_sound_.setImage(services_.myData.audio ? "btn_mute.png" : "btn_unmute.png");
}

}  // namespace zuvelo::scene
