// No Doubles: every cell has a number, which the player marks as staying or shades.

#include <utility>

#include "engine/strings.hpp"
#include "scene/games.hpp"

namespace zuvelo::scene {
namespace {

using namespace puzzle;

// Also bounds the letters, which end at "l" for 12.
constexpr int kHighestNumber = 12;
constexpr Color kShade{100, 100, 100};

// Each number has a letter, "a" for 1 to "l" for 12. A cell numbered 3 is "3", "3c" or "c".
enum class State { plain, marked, shaded, unknown };

// The number must lie from 1 to 12, or the letter falls outside the range. Number 12 gives "12",
// "12l" or "l".
std::string codeOf(int number, State state) {
    std::string code = state == State::shaded ? "" : std::to_string(number);
    if (state != State::plain) code += static_cast<char>('a' + number - 1);
    return code;
}

// Of whatever number.
State stateOf(std::string_view code) {
    // Has to come first, because back() on an empty text is undefined.
    if (code.empty()) return State::unknown;
    const bool hasLetter = code.back() >= 'a';
    const int number = hasLetter ? code.back() - 'a' + 1 : engine::parseDigits(code).value_or(0);
    const State state = !hasLetter ? State::plain : code.size() == 1 ? State::shaded : State::marked;
    // Building the code again from its parts catches mismatches. "3d" reads as a marked 4, whose
    // code would be "4d", so it is unknown; "13" already fails the range.
    return number >= 1 && number <= kHighestNumber && code == codeOf(number, state) ? state : State::unknown;
}

class ZvhRules : public Rules {
public:
    explicit ZvhRules(RulesContext context) : Rules(std::move(context), {}) {}

    void returnAllRows(const Record& record) override {
        Rules::returnAllRows(record);
        for (const std::string& code : state_puzzle_) {
            // A puzzle starts undecided: "3" is accepted, "3c" and "c" are rejected.
            if (stateOf(code) != State::plain) record.reject("grid_puzzle");
            numbers_.push_back(*engine::parseDigits(code));
        }
    }

    void buildCells() override {
        const TextStyle style{services_.fonts.bold, 32, engine::kBlack};
        for (int cell = 0; cell < cellCount(); ++cell) {
            grid_txt_.push_back(&board_.addToCell<Text>(cell, state_puzzle_[cell], style));
            grid_correct_.push_back(
                &board_.addToCell<Image>(cell, ui::imagePath("zvh/img_correct.png"), Size{56, 56}));
            takeTaps(cell);
        }
    }

    // Each change first draws the whole board again, which takes the colours of a check away.
    void handleButtons(int cell) override {
        hideLayers();
        // One chain, so that a tap moves a single step. Separate tests would see the new state and
        // run on from plain through marked and shaded to plain again. An unknown code matches no
        // branch and stays.
        if (is(cell, State::plain)) {
            setState(cell, State::marked);
        } else if (is(cell, State::marked)) {
            setState(cell, State::shaded);
        } else if (is(cell, State::shaded)) {
            setState(cell, State::plain);
        }
    }

    void resetCells() override {
        // Assigned without setCell, so it must precede hideLayers, whose redraw brings the
        // restored numbers onto the board.
        position_.cells = state_puzzle_;
        hideLayers();
    }

    void giveHint() override {
        hideLayers();
        // Draws from plain cells alone, so a wrong decision is not corrected here. With none left,
        // nothing is set.
        if (const auto cell = anyOf(openCells())) setState(*cell, decisionFor(*cell));
    }

    void showCheck() override {
        for (int cell = 0; cell < cellCount(); ++cell) {
            if (isDecided(cell)) grid_txt_[cell]->setFill(agrees(cell) ? kCheckRight : kCheckWrong);
        }
    }

    int eraseWrongCells() override {
        hideLayers();
        // The list is complete before the first cell changes, so its size is the number erased.
        const std::vector<int> wrong =
            cellsWhere([this](int cell) { return isDecided(cell) && !agrees(cell); });
        for (const int cell : wrong) setState(cell, State::plain);
        return static_cast<int>(wrong.size());
    }

    Verdict funcCheck() override {
        // Hints stop when one plain cell is left, yet the board can be solved with several plain
        // cells, since agrees accepts them where the number stays.
        return {.allowsHint = openCells().size() > 1,
                .isSolved = cellsWhere([this](int cell) { return !agrees(cell); }).empty()};
    }

private:
    // Sets ink, square and mark together, so nothing of the former state remains. An unknown code
    // looks like a plain one.
    void drawCell(int cell, const std::string& code) override {
        const State state = stateOf(code);
        grid_txt_[cell]->setFill(state == State::shaded ? engine::kWhite : engine::kBlack);
        board_.grid_bg(cell).setFill(state == State::shaded ? kShade : engine::kWhite);
        grid_correct_[cell]->setVisible(state == State::marked);
    }

    // Compares with the cell's own number, so "4d" in a cell numbered 3 does not count as marked.
    bool is(int cell, State state) const { return state_user(cell) == codeOf(numbers_[cell], state); }
    void setState(int cell, State state) { setCell(cell, codeOf(numbers_[cell], state)); }
    bool isDecided(int cell) const { return is(cell, State::marked) || is(cell, State::shaded); }

    // A solution that is not shaded means marked. So "3" in the solution is met by "3" or "3c",
    // but "c" by "c" alone.
    State decisionFor(int cell) const {
        return stateOf(state_solution_[cell]) == State::shaded ? State::shaded : State::marked;
    }

    // Marks are optional: a number that stays may also be left plain.
    bool agrees(int cell) const { return isRight(cell) || is(cell, decisionFor(cell)); }

    std::vector<int> openCells() const {
        return cellsWhere([this](int cell) { return stateOf(state_user(cell)) == State::plain; });
    }

    // Filled by returnAllRows in cell order; is and setState build their codes from it.
    std::vector<int> numbers_;
    std::vector<Text*> grid_txt_;
    std::vector<Image*> grid_correct_;
};

}  // namespace

std::unique_ptr<Rules> makeZvhRules(RulesContext context) {
    return std::make_unique<ZvhRules>(std::move(context));
}

}  // namespace zuvelo::scene
