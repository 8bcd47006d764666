// Weighted Sums: the player shades cells until the weights in every row and column add up to its clue.

#include <utility>

#include "puzzle/highlight_rules.hpp"
#include "puzzle/lines.hpp"
#include "scene/games.hpp"

namespace zuvelo::scene {
namespace {

using namespace puzzle;

constexpr std::string_view kUndecided = " ";
constexpr std::string_view kShaded = "X";
constexpr std::string_view kCrossed = "-";

// Asked of the puzzle in isPreset and of the player's position in isChecked.
bool isDecided(std::string_view code) {
    return code == kShaded || code == kCrossed;
}

class ZvkakRules : public HighlightRules {
public:
    explicit ZvkakRules(RulesContext context)
        : HighlightRules(std::move(context), {.hasExtraChecks = true}, softTints(0.5, 0.6)) {}

    void returnAllRows(const Record& record) override {
        Rules::returnAllRows(record);
        // Needed before buildCells, which writes the clues and compares the first totals with
        // them.
        clues_ = record.clues("grid_right", "grid_bottom");
    }

    void buildCells() override {
        const double before = board_.grid_columns(-1);
        const double after = board_.grid_columns(board_.side());
        const TextStyle bold{services_.fonts.bold, 32, kLabelInk};
        const auto weights = board_.addLineLabels({before, before}, bold);
        const auto clues = board_.addLineLabels({after, after}, bold);
        totals_ = board_.addLineLabels({after + 52, after + 52}, {services_.fonts.medium, 32, kLabelInk});
        for (int line = 0; line < std::ssize(clues_); ++line) {
            weights[line]->setText(std::to_string(line % board_.side() + 1));
            clues[line]->setText(std::to_string(clues_[line]));
        }
        // Gives the totals their zeros and first colours, so it has to follow the making of
        // totals_.
        showTotals(std::vector<int>(totals_.size()));

        for (int cell = 0; cell < cellCount(); ++cell) {
            grid_text_.push_back(
                &board_.addToCell<Text>(cell, "", TextStyle{services_.fonts.bold, 25, engine::kBlack}));
            takeTaps(cell);
        }
    }

    void placeBoard(const DeviceMetrics& metrics) override {
        // The three extra pitches make room for the weights before the grid and for the clues and
        // totals after it.
        fitBoard(metrics, {.span = board_.span() + 3 * Board::kPitch, .portraitY = 296, .landscapeY = 183});
    }

    void drawSolution() override {
        // A solved board meets its clues, so they are shown as the totals without counting.
        showTotals(clues_);
        HighlightRules::drawSolution();
    }

    // The player need not have crossed the cells that stay empty.
    void drawSolvedView() override { HighlightRules::drawSolution(); }

    Verdict funcCheck() override {
        // A shaded cell adds its weight instead of 1: shading the cells of weights 2 and 5 in a
        // row makes 7.
        showTotals(countLines(position_.cells, board_.side(), kShaded, Weights::byPosition));
        // Crosses are the player's own notes, so the verdict goes by the shaded cells.
        return judgeCellsOf(kShaded);
    }

private:
    void drawCell(int cell, const std::string& code) override {
        // An unknown code leaves the cell as it was drawn before.
        if (code != kUndecided && !isDecided(code)) return;
        board_.grid_bg(cell).setFill(code == kShaded    ? kBlueCell
                                     : code == kCrossed ? engine::kWhite
                                                        : kUndecidedCell);
        // The letter shown is not the code stored: a crossed cell has the code "-" and shows "X",
        // while a shaded cell has the code "X" and shows no letter.
        grid_text_[cell]->setText(code == kCrossed ? "X" : " ");
    }

    // Taps go round from " " to "X" to "-" and back to " "; an unknown code also becomes " ".
    void changeCell(int cell) override {
        const std::string& code = state_user(cell);
        setCell(cell, std::string(code == kUndecided ? kShaded : code == kShaded ? kCrossed : kUndecided));
    }

    std::string_view openCode(int /*cell*/) const override { return kUndecided; }
    bool isPreset(int cell) const override { return isDecided(state_puzzle_[cell]); }
    bool isChecked(int cell) const override { return isDecided(state_user(cell)); }

    // The loop runs over sums, which must not be longer than totals_ or clues_ and must share
    // their line order.
    void showTotals(const std::vector<int>& sums) {
        for (std::size_t line = 0; line < sums.size(); ++line) {
            totals_[line]->setText(std::to_string(sums[line]));
            totals_[line]->setFill(clueColor(sums[line], clues_[line], kLabelInk));
        }
    }

    std::vector<int> clues_;
    std::vector<Text*> totals_;
    std::vector<Text*> grid_text_;
};

}  // namespace

std::unique_ptr<Rules> makeZvkakRules(RulesContext context) {
    return std::make_unique<ZvkakRules>(std::move(context));
}

}  // namespace zuvelo::scene
