#pragma once

#include <vector>

#include "engine/timer_table.hpp"
#include "scene/menu_list.hpp"
#include "scene/menu_rating.hpp"
#include "scene/menu_selector.hpp"
#include "ui/header_bar.hpp"
#include "ui/help_popup.hpp"
#include "ui/screen.hpp"

namespace zuvelo::scene {

// The list of one type's puzzles, by difficulty and grid size. It opens a puzzle or goes back to the start.
class MenuScreen : public ui::Screen {
public:
    explicit MenuScreen(Services& services);

private:
    class LoadingOverlay;

    SelectorRow& addSelector(SelectorRow::Kind kind, const std::vector<int>& values,
                             const char* settingsStem);
    void onResize() override;
    void layOut();
    void placeSelectors();

    double choice(const char* settingsStem) const;
    std::vector<mod::PuzzleEntry> chosenPuzzles() const;
    void startProcess();
    void createScrollviews();

    void launch(const mod::PuzzleEntry& puzzle);
    void checkFinished();
    void openScene();
    void goBack();

    const PuzzleType& type_;
    const mod::BestTimes bestTimes_;
    engine::TimerTable menuTimers_;
    engine::Timer buildTimer_;

    ui::Backdrop& bg_;
    Image& bg_top_sub_;
    SelectorRow& gp_top_stars_;
    SelectorRow& gp_top_sizes_;  // Empty for a type without sizes.
    ui::HeaderBar& bg_top_;
    Group& gp_top_inlay_;
    Group& listSlot_;
    LoadingOverlay& popup_status_;
    ui::HelpPopup& popup_explanation_;
    RatingPrompt& popup_rate_;
    bool isListBuilt_ = false;
};

}  // namespace zuvelo::scene
