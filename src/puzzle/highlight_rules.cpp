/*
 * Performs the hint, check, erase and reset on the cells that a type's predicates select, and
 * shows the result as marks or flashes. Moves, hints, erases and the solution first clear the old
 * marks, which would otherwise describe a board that has changed. The two judges at the end turn
 * the remaining cells into a verdict.
 */
#include "puzzle/highlight_rules.hpp"

#include <utility>

namespace zuvelo::puzzle {

HighlightRules::HighlightRules(RulesContext context, Traits traits, const ToolTints& tints)
    : Rules(std::move(context), traits),
      tints_(tints),
      highlights_(board_, services_.runtime.transitions, timers_) {}

void HighlightRules::handleButtons(int cell) {
    highlights_.clearHighlights();
    changeCell(cell);
}

void HighlightRules::resetCells() {
    position_.locked.clearAll();
    // The list is complete before the first cell changes, so isPreset() is not asked about cells
    // that the loop has already overwritten.
    for (const int cell : cellsWhere([this](int candidate) { return !isPreset(candidate); })) {
        position_.cells[cell] = state_puzzle_[cell] = std::string(openCode(cell));
        highlights_.clearHighlight(cell);
    }
    hideLayers();
}

void HighlightRules::giveHint() {
    highlights_.clearHighlights();
    const auto cell = anyOf(cellsWhere([this](int candidate) { return canHint(candidate); }));
    if (!cell) return;
    highlights_.flashHighlight(*cell, tints_.hint);
    hintCell(*cell);
}

void HighlightRules::showCheck() {
    for (const int cell : cellsWhere([this](int candidate) { return isChecked(candidate); })) {
        highlights_.markHighlight(cell, isRight(cell) ? tints_.right : tints_.wrong);
    }
}

int HighlightRules::eraseWrongCells() {
    highlights_.clearHighlights();
    const std::vector<int> cells = cellsWhere([this](int cell) { return canErase(cell); });
    for (const int cell : cells) {
        highlights_.flashHighlight(cell, tints_.wrong);
        eraseCell(cell);
    }
    // Progress adds this number to the count of used erases.
    return static_cast<int>(cells.size());
}

void HighlightRules::drawSolution() {
    highlights_.clearHighlights();
    Rules::drawSolution();
}

// In both, the last cell is left to the player: no hint may solve the puzzle.
Verdict HighlightRules::judgeAllCells() const {
    // Two missing cells still allow a hint, one does not, and none means solved.
    const auto missing = cellsWhere([this](int cell) { return !isRight(cell); });
    return {.allowsHint = missing.size() > 1, .isSolved = missing.empty()};
}

Verdict HighlightRules::judgeCellsOf(std::string_view code) const {
    const auto missing =
        cellsWhere([&](int cell) { return state_solution_[cell] == code && !isRight(cell); });
    // A wrong cell of another code keeps the puzzle unsolved, yet does not count towards the hint.
    return {.allowsHint = missing.size() > 1,
            .isSolved = missing.empty() && cellsWhere([this](int cell) { return isWrong(cell); }).empty()};
}

}  // namespace zuvelo::puzzle
