// Blue & White: the player colours the free cells, helped by a counter on every row and column.

#include <utility>

#include <fmt/core.h>

#include "puzzle/highlight_rules.hpp"
#include "puzzle/lines.hpp"
#include "scene/games.hpp"

namespace zuvelo::scene {
namespace {

using namespace puzzle;

constexpr std::string_view kEmpty = "-";
constexpr std::string_view kBlue = "B";
constexpr std::string_view kWhite = "W";

// Serves both for the puzzle's own cells and for the player's, depending on which state is passed
// in.
bool isColoured(std::string_view code) {
    return code == kBlue || code == kWhite;
}

class Zv3irRules : public HighlightRules {
public:
    explicit Zv3irRules(RulesContext context)
        : HighlightRules(std::move(context), {.hasExtraChecks = true}, softTints(0.5, 0.6)) {}

    void buildCells() override {
        counters_ = board_.addLineLabels({board_.grid_columns(board_.side()) + 8, board_.grid_columns(-1)},
                                         {services_.fonts.bold, 24, kLabelInk});
        // Zeros for both colours, so that the counters read 0/0 until the first check.
        const std::vector<int> none(counters_.size());
        showCounts(none, none);
        for (int cell = 0; cell < cellCount(); ++cell) {
            // Cells coloured by the puzzle get no tap handler, so a tap cannot reach changeCell
            // for them.
            if (!isPreset(cell)) takeTaps(cell);
        }
    }

    void placeBoard(const DeviceMetrics& metrics) override {
        fitBoard(metrics,
                 {.span = (board_.side() + 1) * Board::kPitch + 40, .portraitMargin = 40, .landscapeY = 213});
    }

    void drawSolution() override {
        // A solved line holds as many blue cells as white ones, so nothing is counted here: a side
        // of 8 shows 4/4 on every line.
        const std::vector<int> halves(counters_.size(), board_.side() / 2);
        showCounts(halves, halves);
        HighlightRules::drawSolution();
    }

    Verdict funcCheck() override {
        showCounts(countLines(position_.cells, board_.side(), kBlue),
                   countLines(position_.cells, board_.side(), kWhite));
        return judgeAllCells();
    }

private:
    // The puzzle's colour backs up the code: a cell given as "W" stays white even when drawn with
    // "-". A code that is none of the three leaves an open cell's fill as it was.
    void drawCell(int cell, const std::string& code) override {
        Rect& square = board_.grid_bg(cell);
        if (code == kBlue || state_puzzle_[cell] == kBlue) {
            square.setFill(kBlueCell);
        } else if (code == kWhite || state_puzzle_[cell] == kWhite) {
            square.setFill(engine::kWhite);
        } else if (code == kEmpty) {
            square.setFill(kUndecidedCell);
        }
    }

    // Taps go round from "-" to "B" to "W" and back to "-". An unknown code also ends up as "-".
    void changeCell(int cell) override {
        const std::string& code = state_user(cell);
        setCell(cell, std::string(code == kEmpty ? kBlue : code == kBlue ? kWhite : kEmpty));
    }

    std::string_view openCode(int /*cell*/) const override { return kEmpty; }
    bool isPreset(int cell) const override { return isColoured(state_puzzle_[cell]); }
    bool isChecked(int cell) const override { return isColoured(state_user(cell)); }
    bool canErase(int cell) const override { return !isPreset(cell) && isWrong(cell); }

    // Both lists need an entry for every counter, in the order of counters_, since the indexing is
    // unchecked.
    void showCounts(const std::vector<int>& blue, const std::vector<int>& white) {
        for (std::size_t line = 0; line < counters_.size(); ++line) {
            counters_[line]->setText(fmt::format("{}/{}", blue[line], white[line]));
        }
    }

    std::vector<Text*> counters_;
};

}  // namespace

std::unique_ptr<Rules> makeZv3irRules(RulesContext context) {
    return std::make_unique<Zv3irRules>(std::move(context));
}

}  // namespace zuvelo::scene
