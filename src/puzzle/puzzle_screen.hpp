#pragma once

#include <memory>

#include "engine/timer_table.hpp"
#include "puzzle/progress.hpp"
#include "puzzle/scenery.hpp"
#include "puzzle/solved_popup.hpp"
#include "puzzle/toolbar.hpp"
#include "ui/help_popup.hpp"
#include "ui/screen.hpp"

namespace zuvelo::puzzle {

// The screen on which the puzzle chosen on the list is played: one frame for all types, around the
// type's rules. It leads only back to the list.
class PuzzleScreen : public ui::Screen {
public:
    PuzzleScreen(Services& services, const PuzzleType& type, RulesFactory makeRules);

    void show() override;
    void hide() override;

private:
    std::unique_ptr<Rules> setUpRules(RulesFactory makeRules);
    Toolbar::Actions toolbarActions();
    ui::Answer keepPlaying(const char* labelKey);
    ui::Answer startAnew(const char* labelKey);
    void openEntryPopups();
    void onResize() override;
    void onSystemEvent(engine::SystemEvent event);

    void openPausing(ui::Popup& popup);
    void restart();
    void funcCheck();
    void runExtraCheck();
    void setView(View view);
    void updateToolbar();

    void checkRewardedAvailable();
    void requestSolution();
    void checkFinished();
    void showSolution();
    void hideSolution();

    void finish();
    void viewSolvedBoard();
    void leave();

    const PuzzleType& type_;
    const mod::PuzzleEntry puzzle_;
    const Record record_;
    engine::TimerTable timers_;
    PlayClock clock_;

    Scenery& scenery_;
    Board& board_;
    Toolbar& toolbar_;
    ui::HelpPopup& popup_explanation_;
    ui::Popup& popup_resume_;
    ui::Popup& popup_reset_;
    SolvedPopup& popup_finished_;

    std::unique_ptr<Rules> rules_;
    Progress progress_;
    View view_ = View::play;
    bool allowsHint_ = true;  // As the last funcCheck found; not every change of the board runs one.
    bool gameHadFinished_ = false;
};

}  // namespace zuvelo::puzzle
