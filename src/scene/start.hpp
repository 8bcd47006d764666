#pragma once

#include <functional>

#include "scene/start_settings.hpp"
#include "ui/header_bar.hpp"
#include "ui/help_popup.hpp"
#include "ui/screen.hpp"

namespace zuvelo::scene {

// The hub: a tile for each puzzle type, and the settings with the popups that they lead to.
class StartScreen : public ui::Screen {
public:
    explicit StartScreen(Services& services);

private:
    // A row's choice leads on to another popup.
    ui::ListPopup& addTypeOverview(const char* headingKey,
                                   const std::function<void(const PuzzleType&)>& onChoose);
    void onResize() override;
    void createScrollviews();
    void addTile(Group& tiles, Point position, const PuzzleType& type, ScrollView& view);

    void explain(const PuzzleType& type);
    // Without a type, all of them.
    void askToReset(const PuzzleType* type);
    void reset();

    ui::Backdrop& bg_;
    ui::HeaderBar& bg_top_;
    Image& logo_;
    Group& indexSlot_;
    ui::ListPopup& popup_explanation_overview_;
    ui::HelpPopup& popup_explanation_;
    ui::ListPopup& popup_reset_overview_;
    ui::QuestionPopup& popup_reset_;
    SettingsPopup& popup_settings_;
    const PuzzleType* resetSelectedPuzzle_ = nullptr;
};

}  // namespace zuvelo::scene
