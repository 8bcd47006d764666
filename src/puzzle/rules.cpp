/*
 * Supplies what the puzzle types share: reading the grids, the save defaults, changing and drawing
 * cells, and fitting the board to the screen. The player's codes live in position_, apart from the
 * puzzle and solution codes that returnAllRows fills. It has to run before start and contentTable,
 * which both build on the puzzle codes. Drawing goes through the virtual drawCell, so each type
 * decides how a code looks.
 */
#include "puzzle/rules.hpp"

#include <utility>

namespace zuvelo::puzzle {

Rules::Rules(RulesContext context, Traits traits)
    : services_(context.services),
      board_(context.board),
      timers_(context.timers),
      move_(std::move(context.move)),
      traits_(traits) {}

Position Rules::start() const {
    return {state_puzzle_, LockFlags(traits_.hasLockFlags ? cellCount() : 0)};
}

void Rules::returnAllRows(const Record& record) {
    state_puzzle_ = record.grid("grid_puzzle");
    state_solution_ = record.grid("grid_solution");
}

Json Rules::contentTable() const {
    Json defaults{{"used_hints", 0}, {"used_check", 0}, {"used_erases", 0}, {"playtime", 0}, {"finished", 0}};
    writePosition(defaults, start());
    // Nothing counts this, but it is part of the files' form where they have no `locked`.
    if (!traits_.hasLockFlags) defaults["used_solution"] = 0;
    return defaults;
}

void Rules::placeBoard(const DeviceMetrics& metrics) {
    fitBoard(metrics, {board_.span()});
}

void Rules::hideLayers() {
    for (int cell = 0; cell < cellCount(); ++cell) drawCell(cell, state_user(cell));
}

void Rules::drawSolution() {
    for (int cell = 0; cell < cellCount(); ++cell) drawCell(cell, state_solution_[cell]);
}

void Rules::setCell(int cell, std::string code) {
    position_.cells[cell] = std::move(code);
    // The argument has been moved from by now, so the new code is read back through state_user.
    drawCell(cell, state_user(cell));
}

std::optional<int> Rules::anyOf(const std::vector<int>& cells) const {
    // An empty list has no last index, and the range below would run from 0 to -1.
    if (cells.empty()) return std::nullopt;
    return cells[services_.runtime.random.between(0, static_cast<int>(cells.size()) - 1)];
}

void Rules::takeTaps(int cell) {
    // The handler keeps `this`, so it must not fire once these rules are destroyed.
    board_.grid_bg(cell).onTap([this, cell] { move_(cell); });
}

void Rules::fitBoard(const DeviceMetrics& metrics, const BoardFit& fit) {
    const auto [W, H] = metrics.screen;
    const engine::Insets& insets = metrics.insetOverwrite;
    if (metrics.isLandscape()) {
        const double halfExtra = metrics.deviceHeightExtra / 2;
        // Landscape fits the board to the height. With H at 485, the default margin of 85 and no
        // extra or insets, 400 units are left, so a span of 200 gives a scale of 2.
        board_.setScale((H - fit.landscapeMargin - halfExtra - insets.bottom) / fit.span);
        board_.moveTo({W / 2 - fit.landscapeMargin, fit.landscapeY + halfExtra - insets.bottom / 2});
    } else {
        // Portrait fits it to the width instead: 320 less the default margin of 20 leaves 300, and
        // a span of 200 gives 1.5.
        board_.setScale((W - fit.portraitMargin - metrics.deviceWidthExtra) / fit.span);
        board_.moveTo({W / 2, fit.portraitY + metrics.deviceHeightExtra / 4 + insets.top / 1.5});
    }
}

}  // namespace zuvelo::puzzle
