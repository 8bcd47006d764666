// Zeros & Ones: the player fills the open cells with 0 and 1.

#include <utility>

#include "scene/games.hpp"

namespace zuvelo::scene {
namespace {

using namespace puzzle;

// Besides "0" and "1".
constexpr std::string_view kOpen = " ";
// Givens have codes of their own, which tells them from digits the player entered: "9" shows as 0
// and "8" as 1.
constexpr std::string_view kGivenZero = "9";
constexpr std::string_view kGivenOne = "8";

constexpr Color kInk{40, 40, 40};
constexpr Color kHintInk{0, 51, 204};
constexpr Color kGivenSquare{192, 192, 192};

bool isGiven(std::string_view code) {
    return code == kGivenZero || code == kGivenOne;
}

class ZvbRules : public Rules {
public:
    explicit ZvbRules(RulesContext context) : Rules(std::move(context), {}) {}

    void buildCells() override {
        for (int cell = 0; cell < cellCount(); ++cell) {
            // Pushed in cell order, so that a cell's number is also its index in grid_txt_.
            grid_txt_.push_back(&board_.addToCell<Text>(cell, "", TextStyle{services_.fonts.bold, 32, kInk}));
            if (isPlayers(cell)) takeTaps(cell);
        }
    }

    // Taps go round from open to "0" to "1" and back to open. A code that shows no digit counts as
    // open.
    void handleButtons(int cell) override {
        const std::string_view digit = digitOf(cell, state_user(cell));
        setCell(cell, std::string(digit.empty() ? "0" : digit == "0" ? "1" : kOpen));
    }

    void resetCells() override {
        for (const int cell :
             cellsWhere([this](int candidate) { return !isGiven(state_puzzle_[candidate]); })) {
            // The puzzle is opened along with the position, so a "0" or "1" it holds without being
            // a given goes from there too.
            state_puzzle_[cell] = kOpen;
            setCell(cell, std::string(kOpen));
        }
    }

    // Fills a cell that shows no digit yet. The ink is set after setCell, and skip_value_ protects
    // it for one funcCheck; the check after that turns it back to kInk.
    void giveHint() override {
        if (const auto cell = anyOf(cellsWhere([this](int candidate) { return !showsDigit(candidate); }))) {
            setCell(*cell, state_solution_[*cell]);
            grid_txt_[*cell]->setFill(kHintInk);
            hint_skip_value_ = cell;
        }
        skip_value_ = hint_skip_value_;
    }

    void showCheck() override {
        for (int cell = 0; cell < cellCount(); ++cell) {
            if (isPlayers(cell)) grid_txt_[cell]->setFill(isRight(cell) ? kCheckRight : kCheckWrong);
        }
    }

    int eraseWrongCells() override {
        int erasedDigits = 0;
        for (int cell = 0; cell < cellCount(); ++cell) {
            if (!isPlayers(cell) || isRight(cell)) continue;
            // Open cells are reset but not counted: wrong cells holding "0", "1" and " " make 2.
            // The second test is needed because showsDigit also holds for a given whose current
            // code is open.
            if (showsDigit(cell) && state_user(cell) != kOpen) ++erasedDigits;
            setCell(cell, std::string(kOpen));
        }
        return erasedDigits;
    }

    Verdict funcCheck() override {
        // Taken and cleared in one step, so the exception serves a single check. An empty optional
        // differs from every cell number, and then all cells are recoloured.
        const std::optional<int> skipped = std::exchange(skip_value_, std::nullopt);
        for (int cell = 0; cell < cellCount(); ++cell) {
            if (cell != skipped) grid_txt_[cell]->setFill(isPlayers(cell) ? kInk : engine::kBlack);
        }
        // The last open cell is left to the player: two open cells allow a hint, one does not.
        // Solving compares codes, not shown digits, so "9" and "0" differ although both show 0.
        return {.allowsHint = cellsWhere([this](int cell) { return state_user(cell) == kOpen; }).size() > 1,
                .isSolved = position_.cells == state_solution_};
    }

private:
    void drawCell(int cell, const std::string& code) override {
        grid_txt_[cell]->setText(digitOf(cell, code));
        // Leaves the ink of other cells alone, since giveHint, showCheck and funcCheck set it.
        if (!isGiven(state_puzzle_[cell])) return;
        grid_txt_[cell]->setFill(engine::kBlack);
        board_.grid_bg(cell).setFill(kGivenSquare);
    }

    // The puzzle's given wins over whatever code is passed in; a code without a digit gives an
    // empty text.
    std::string_view digitOf(int cell, std::string_view code) const {
        if (isGiven(state_puzzle_[cell])) return state_puzzle_[cell] == kGivenZero ? "0" : "1";
        return code == "0" || code == "1" ? code : "";
    }

    bool showsDigit(int cell) const { return !digitOf(cell, state_user(cell)).empty(); }
    // Asks the current position, whereas digitOf asks the puzzle.
    bool isPlayers(int cell) const { return !isGiven(state_user(cell)); }

    std::vector<Text*> grid_txt_;
    std::optional<int> hint_skip_value_;  // The cell that the last hint filled.
    std::optional<int> skip_value_;       // It keeps its colour through the funcCheck that ends a hint.
};

}  // namespace

std::unique_ptr<Rules> makeZvbRules(RulesContext context) {
    return std::make_unique<ZvbRules>(std::move(context));
}

}  // namespace zuvelo::scene
