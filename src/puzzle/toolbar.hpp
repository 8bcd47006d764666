#pragma once

#include <string>

#include "ui/control.hpp"

namespace zuvelo::puzzle {

// What the board shows.
enum class View {
    play,
    solution,  // On request, until the player hides it again.
    solved,    // After the solved popup; there is no way back into play.
};

// The puzzle screen's controls, and the plate that names the puzzle.
class Toolbar : public Group {
public:
    struct Actions {
        ui::Action menu, reset, redo, undo, hint, check, explanation, erase, showSolution, hideSolution;
    };

    struct State {
        View view;
        bool canUndo;
        bool canRedo;
        bool canHint;
    };

    Toolbar(Services& services, const PuzzleType& type, const mod::PuzzleEntry& puzzle,
            const Actions& actions);

    void update(const State& state);
    // Whether the show-solution control says that a video comes first.
    void setVideoAvailable(bool isAvailable);
    void layOut(const DeviceMetrics& metrics);

private:
    class Tool;

    Tool& addSmallTool(const std::string& name, const ui::Action& action);
    Tool& addLargeTool(const std::string& labelKey, const ui::Action& action);
    Group& addInlay(const mod::PuzzleEntry& puzzle);
    void layOutPortrait(const DeviceMetrics& metrics);
    void layOutLandscape(const DeviceMetrics& metrics);

    Services& services_;
    const PuzzleType& type_;
    ui::Control& btn_menu_;
    Tool& btn_reset_;
    Tool& btn_next_step_;
    Tool& btn_prev_step_;
    Tool& btn_hint_;
    Group& gp_top_inlay_;
    Tool& btn_check_;
    Tool& btn_explanation_;
    Tool& btn_eraseerrors_;
    Tool& btn_showsolution_;
    Tool& btn_hidesolution_;
};

}  // namespace zuvelo::puzzle
