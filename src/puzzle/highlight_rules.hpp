#pragma once

#include <string>
#include <string_view>

#include "puzzle/highlight_layer.hpp"
#include "puzzle/rules.hpp"

namespace zuvelo::puzzle {

struct ToolTints {
    Tint hint;
    Tint right;  // A check's mark.
    Tint wrong;  // A check's mark, and an erase's flash.
};

// The tools of the types that show what a tool did on the highlight layer. Such a type only says which
// cells each tool is about.
class HighlightRules : public Rules {
public:
    void handleButtons(int cell) final;
    void resetCells() override;
    void giveHint() final;
    void showCheck() final;
    int eraseWrongCells() final;
    void drawSolution() override;

protected:
    HighlightRules(RulesContext context, Traits traits, const ToolTints& tints);

    virtual void changeCell(int cell) = 0;
    // What an erase and a reset put into the cell.
    virtual std::string_view openCode(int cell) const = 0;
    // A reset leaves it alone.
    virtual bool isPreset(int cell) const = 0;
    virtual bool canHint(int cell) const { return state_user(cell) == openCode(cell); }
    virtual bool isChecked(int cell) const = 0;
    virtual bool canErase(int cell) const { return isWrong(cell); }
    virtual void hintCell(int cell) { setCell(cell, state_solution_[cell]); }
    virtual void eraseCell(int cell) { setCell(cell, std::string(openCode(cell))); }

    bool isWrong(int cell) const { return !isRight(cell) && state_user(cell) != openCode(cell); }
    // For a puzzle that is solved when every cell is right.
    Verdict judgeAllCells() const;
    // For a puzzle that is solved when every cell of this code is found and no cell is wrong.
    Verdict judgeCellsOf(std::string_view code) const;

private:
    ToolTints tints_;
    HighlightLayer highlights_;
};

// The tints of the puzzles whose cells are filled with colours.
constexpr ToolTints softTints(double hintAlpha, double checkAlpha) {
    return {{{104, 104, 255}, hintAlpha}, {{104, 255, 104}, checkAlpha}, {{255, 104, 104}, checkAlpha}};
}

// The fills that the puzzles of blue and white cells share.
inline constexpr Color kBlueCell{0, 21, 176};
inline constexpr Color kUndecidedCell{152, 153, 153};

}  // namespace zuvelo::puzzle
