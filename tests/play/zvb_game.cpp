/*
 * Picks one zvb puzzle, opens it and reads back what the app shows and stores. prepare() comes
 * first, since it starts the app and sets the id that the grids, file names and cells are looked
 * up by. File contents are built here but written by the tests, between prepare() and enter().
 * What is on screen is read from the drawn objects, not from the app's own state.
 */
#include "play/zvb_game.hpp"

#include <stdexcept>

#include "mod/game_files.hpp"

namespace zuvelo::test {

using Kind = ScreenObject::Kind;

void ZvbGame::prepare(int side) {
    player.start();
    id = player.firstPuzzle("zvb", side);
}

void ZvbGame::enter() {
    player.openPuzzle("zvb", id);
    player.settle();
}

// Goes by the puzzle's start grid, so a cell stays in the list after it has been filled. The
// indexes ascend.
std::vector<int> ZvbGame::openCells() {
    const Codes start = puzzleGrid();
    std::vector<int> cells;
    for (int cell = 0; cell < std::ssize(start); ++cell) {
        if (start[cell] == " ") cells.push_back(cell);
    }
    return cells;
}

// There is no puzzle_step in it; tests that need one add it.
Json ZvbGame::saveWith(const Codes& cells, int playtime) const {
    return {{"used_hints", 0},      {"used_check", 0}, {"used_erases", 0}, {"used_solution", 0},
            {"playtime", playtime}, {"finished", 0},   {"step", cells}};
}

std::string ZvbGame::saveName(std::optional<int> step) {
    return mod::gameFileName(player.typeOf("zvb"), id, step);
}

std::vector<std::string> ZvbGame::snapshots() {
    // Cuts the five characters of ".json" and adds "_", so game_zvb_0012.json gives
    // game_zvb_0012_. What follows the stem is not checked.
    const std::string stem = saveName().substr(0, saveName().size() - 5) + "_";
    std::vector<std::string> names;
    for (const auto& [name, content] : player.documents.files) {
        if (name.starts_with(stem)) names.push_back(name);
    }
    return names;
}

std::string ZvbGame::shown(int cell) {
    for (const ScreenObject& object : player.cellObjects(cell)) {
        if (object.kind == Kind::text) return object.content;
    }
    return "";
}

engine::Color ZvbGame::ink(int cell) {
    for (const ScreenObject& object : player.cellObjects(cell)) {
        if (object.kind == Kind::text) return object.fill;
    }
    // Unlike shown(), which returns "" for an empty cell, there is no colour that could stand for
    // a missing digit.
    throw std::runtime_error("The cell shows no digit");
}

std::vector<std::string> ZvbGame::board() {
    std::vector<std::string> cells;
    for (int cell = 0; cell < std::ssize(puzzleGrid()); ++cell) cells.push_back(shown(cell));
    return cells;
}

int ZvbGame::playtime() {
    // The suspend makes the app store its clock, so the file must be read before the resume sets
    // it going again. The call therefore rewrites the save file.
    player.app().system(engine::SystemEvent::suspend);
    const int seconds = player.save().at("playtime");
    player.app().system(engine::SystemEvent::resume);
    return seconds;
}

}  // namespace zuvelo::test
