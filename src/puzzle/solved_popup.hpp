#pragma once

#include "puzzle/save_file.hpp"
#include "ui/popup.hpp"

namespace zuvelo::puzzle {

// Congratulates, with the time and the help that it took.
class SolvedPopup : public ui::Popup {
public:
    SolvedPopup(Services& services, ui::Action onContinue, ui::Action onViewSolution);

    void setResult(int seconds, const ToolCounts& counts);

private:
    Text& time_;
    Text& hints_;
    Text& erases_;
};

}  // namespace zuvelo::puzzle
