#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/player.hpp"

namespace zuvelo::test {

// A zvb puzzle of the shipped database, played on a device whose files a test may prepare first.
class ZvbGame : public testing::Test {
protected:
    explicit ZvbGame(const std::string& build = "desktop") : player(build) {}

    // Starts the app on the start screen and picks the first puzzle of this side.
    void prepare(int side = 6);
    // Opens the picked puzzle, without its first-visit help.
    void enter();
    // Kills the app and starts it again, so that nothing is saved on the way out.
    void relaunch() { player.start(); }

    Codes puzzleGrid() { return player.grid("zvb", id, "grid_puzzle"); }
    Codes solution() { return player.grid("zvb", id, "grid_solution"); }
    std::vector<int> openCells();
    // A save file as the app writes it, with these cells.
    Json saveWith(const Codes& cells, int playtime = 0) const;
    std::string saveName(std::optional<int> step = std::nullopt);
    // The names of the puzzle's step snapshots, in order.
    std::vector<std::string> snapshots();

    // The digit that a cell shows, or "".
    std::string shown(int cell);
    engine::Color ink(int cell);
    std::vector<std::string> board();
    // The play clock, as a suspend stores it.
    int playtime();
    bool solvedPopupIsUp() { return player.seesLabel("POPUP_SOLVED_HD"); }

    Player player;
    int id = 0;
};

}  // namespace zuvelo::test
