/*
 * Builds the popup's fixed texts and its two buttons once; setResult then rewrites just the time,
 * hint and erase lines, so the same popup can show a result that is known only later.
 */
#include "puzzle/solved_popup.hpp"

#include <string>
#include <utility>

#include "mod/best_times.hpp"

namespace zuvelo::puzzle {

SolvedPopup::SolvedPopup(Services& services, ui::Action onContinue, ui::Action onViewSolution)
    : Popup(services, ui::kSquareBlock, "POPUP_SOLVED_HD"),
      time_(addBodyText(-20, "", services.fonts.bold, 50)),
      hints_(addBodyText(80, "", services.fonts.medium, 20)),
      erases_(addBodyText(110, "", services.fonts.medium, 20)) {
    time_.setFill(mod::color_txt1);
    addBodyText(-105, services.str("POPUP_SOLVED_TXT1"), services.fonts.medium, 28, 385);
    addBodyText(45, services.str("POPUP_SOLVED_TXT2"), services.fonts.bold, 25);
    addButton({-kButtonX, 170}, "BTN_CONTINUE", std::move(onContinue));
    addButton({kButtonX, 170}, "BTN_SHOWSOLUTION", std::move(onViewSolution));
    // The three texts were created empty, so zeros fill them until the real result comes.
    setResult(0, {});
}

// `counts` also carries used_check, which has no line in the popup.
void SolvedPopup::setResult(int seconds, const ToolCounts& counts) {
    time_.setText(mod::playTimeText(seconds));
    hints_.setText(services_.str("POPUP_SOLVED_TXT3", {std::to_string(counts.used_hints)}));
    erases_.setText(services_.str("POPUP_SOLVED_TXT4", {std::to_string(counts.used_erases)}));
}

}  // namespace zuvelo::puzzle
