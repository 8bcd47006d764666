#pragma once

#include "ui/list_popup.hpp"

namespace zuvelo::scene {

// The start screen's settings: sound, the privacy page, the ways to the reset of progress and to the help
// pages, and the links to the store and to the maker's social pages.
class SettingsPopup : public ui::ListPopup {
public:
    SettingsPopup(Services& services, Popup& resetOverview, Popup& helpOverview);

private:
    void addLinkRow();
    void toggleSound();
    void drawSoundControl();

    ui::Control& popup_settings_btn_sound_;
};

}  // namespace zuvelo::scene
