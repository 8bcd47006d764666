/*
 * Builds the controls and the plate, places them for either orientation and switches them as the
 * view changes. The tools for showing and hiding the solution share one spot, so besides being
 * enabled or disabled, a whole tool can be hidden. update expects the complete state on every
 * call, since nothing of the last one is kept.
 */
#include "puzzle/toolbar.hpp"

#include <fmt/core.h>

namespace zuvelo::puzzle {

// A control, and the twin that stands in its place while it is disabled.
class Toolbar::Tool : public Group {
public:
    Tool(Services& services, const ui::ControlLook& look, const std::string& disabledImage,
         const ui::Action& action)
        : control(add<ui::Control>(services, look, action)), disabled(add<Group>()) {
        // The twin is a group and not a bare image, so that addLargeTool can lay a label over it.
        disabled.add<Image>(ui::imagePath(disabledImage), look.size);
        setEnabled(true);
    }

    // Exactly one half shows afterwards. The twin carries no action, so swapping the halves is all
    // that disabling takes.
    void setEnabled(bool isEnabled) {
        control.setVisible(isEnabled);
        disabled.setVisible(!isEnabled);
    }

    ui::Control& control;
    Group& disabled;
};

// Members are initialised in the order of their declaration. services_ and type_ must stay first
// there, because the helpers that build the tools and the plate read them.
Toolbar::Toolbar(Services& services, const PuzzleType& type, const mod::PuzzleEntry& puzzle,
                 const Actions& actions)
    : services_(services),
      type_(type),
      btn_menu_(add<ui::Control>(services, ui::ControlLook{type.image("btn_menu")}, actions.menu)),
      btn_reset_(addSmallTool("btn_reset", actions.reset)),
      btn_next_step_(addSmallTool("btn_next_step", actions.redo)),
      btn_prev_step_(addSmallTool("btn_prev_step", actions.undo)),
      btn_hint_(addSmallTool("btn_hint", actions.hint)),
      gp_top_inlay_(addInlay(puzzle)),
      btn_check_(addLargeTool("BTN_CHECKERRORS", actions.check)),
      btn_explanation_(addLargeTool("BTN_EXPLANATION", actions.explanation)),
      btn_eraseerrors_(addLargeTool("BTN_ERASEERRORS", actions.erase)),
      btn_showsolution_(addLargeTool("BTN_SHOWSOLUTION", actions.showSolution)),
      btn_hidesolution_(addLargeTool("BTN_HIDESOLUTION", actions.hideSolution)) {}

Toolbar::Tool& Toolbar::addSmallTool(const std::string& name, const ui::Action& action) {
    // The name serves twice: "btn_hint" picks the type's own image and also gives
    // "btn_hint_disabled.png", which does not depend on the type.
    return add<Tool>(services_, ui::ControlLook{type_.image(name)}, name + "_disabled.png", action);
}

Toolbar::Tool& Toolbar::addLargeTool(const std::string& labelKey, const ui::Action& action) {
    // The large tools share one pair of images, so only the label tells them apart.
    auto& tool = add<Tool>(services_, ui::ControlLook{type_.image("btn_large"), {224, 49}},
                           "btn_large_disabled.png", action);
    const std::string label = services_.str(labelKey);
    // Each half needs its own label, since the other half's is hidden along with it.
    tool.control.face().add<Text>(label, ui::labelStyle(services_, mod::color_txt2));
    tool.disabled.add<Text>(label, ui::labelStyle(services_, {199, 199, 199}));
    return tool;
}

Group& Toolbar::addInlay(const mod::PuzzleEntry& puzzle) {
    auto& inlay = add<Group>();
    inlay.add<Image>(ui::imagePath("bg_top_inlay_puzzle.png"), Size{160, 55});
    const auto addLine = [&](double top, const std::string& text, double size) {
        // Anchored at its top, a line hangs down from `top` whatever its size.
        inlay.addAt<Text>({0, top}, text, TextStyle{services_.fonts.bold, size, mod::color_txt2})
            .setAnchor(anchor::kTop);
    };
    const std::string difficulty = services_.str(fmt::format("TXT_DIFFICULTY_{}", puzzle.pzl_difficulty));
    addLine(-20, fmt::format("#{}", puzzle.puzzle_id), 13);
    // The side is used twice, so a side of 9 ends the line in "9x9".
    addLine(0, fmt::format("{0} | {1}x{1}", difficulty, puzzle.pzl_boxes), 12);
    return inlay;
}

void Toolbar::update(const State& state) {
    const bool isPlaying = state.view == View::play;
    // btn_hidesolution_ is left out on purpose of this list's rule: it stays enabled from its
    // construction, and only its visibility changes below.
    for (Tool* tool : {&btn_reset_, &btn_check_, &btn_explanation_, &btn_eraseerrors_, &btn_showsolution_}) {
        tool->setEnabled(isPlaying);
    }
    btn_next_step_.setEnabled(isPlaying && state.canRedo);
    btn_prev_step_.setEnabled(isPlaying && state.canUndo);
    btn_hint_.setEnabled(isPlaying && state.canHint);
    // This hides or shows both halves together. After the solved popup the show tool therefore
    // stays in sight, but as its disabled twin.
    btn_showsolution_.setVisible(state.view != View::solution);
    btn_hidesolution_.setVisible(state.view == View::solution);
}

void Toolbar::setVideoAvailable(bool isAvailable) {
    // Only the live half changes its image; the disabled twin looks the same with or without a
    // video.
    btn_showsolution_.control.setImage(type_.image(isAvailable ? "btn_large_video" : "btn_large"));
}

void Toolbar::layOut(const DeviceMetrics& metrics) {
    metrics.isLandscape() ? layOutLandscape(metrics) : layOutPortrait(metrics);
    // The hide tool has no place of its own in either layout, so this copy must come after them.
    btn_hidesolution_.moveTo(btn_showsolution_.position());
}

void Toolbar::layOutPortrait(const DeviceMetrics& metrics) {
    const auto [W, H] = metrics.screen;
    const double top = 33 + metrics.insetOverwrite.top;
    btn_menu_.moveTo({33, top});
    gp_top_inlay_.moveTo({150 + metrics.deviceWidthExtra / 2, top});
    btn_reset_.moveTo({W - 212, top});
    btn_next_step_.moveTo({W - 152, top});
    btn_prev_step_.moveTo({W - 92, top});
    btn_hint_.moveTo({W - 33, top});

    // The two columns lie evenly about the middle. A width of 320 without extra puts them at 80
    // and 240; 360 with an extra of 40 gives 100 and 260, so they stay 160 apart.
    const double left = (W + metrics.deviceWidthExtra) / 4;
    const double bottom = H - metrics.deviceHeightExtra / 4;
    btn_check_.moveTo({left, bottom - 190});
    btn_explanation_.moveTo({W - left, bottom - 190});
    btn_eraseerrors_.moveTo({left, bottom - 120});
    btn_showsolution_.moveTo({W - left, bottom - 120});
}

void Toolbar::layOutLandscape(const DeviceMetrics& metrics) {
    const double left = 33 + metrics.insetOverwrite.left;
    // The small tools form a column down the left edge in steps of 60, in the order they have from
    // left to right in portrait.
    btn_menu_.moveTo({left, 33});
    btn_reset_.moveTo({left, 93});
    btn_next_step_.moveTo({left, 153});
    btn_prev_step_.moveTo({left, 213});
    btn_hint_.moveTo({left, 273});

    const double right = metrics.screen.width - metrics.insetOverwrite.left;
    gp_top_inlay_.moveTo({right - 120, 40});
    // Portrait's two rows of two become one column in steps of 75, with erase ahead of
    // explanation.
    btn_check_.moveTo({right - 122, 115});
    btn_eraseerrors_.moveTo({right - 122, 190});
    btn_explanation_.moveTo({right - 122, 265});
    btn_showsolution_.moveTo({right - 122, 340});
}

}  // namespace zuvelo::puzzle
