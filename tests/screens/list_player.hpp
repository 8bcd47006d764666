#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "mod/game_files.hpp"
#include "support/player.hpp"

// What the tests of the list and the start screen ask of the screen beyond what the player offers.
namespace zuvelo::test {

// The entries of the list that are in view, in list order.
std::vector<engine::Box> entryBoxes(Player& player);
// The texts that lie on an entry's tile.
std::vector<std::string> textsOn(Player& player, const engine::Box& tile);
// The ids that the list shows, in its order, for a difficulty and a size (none for zvh).
std::vector<int> listedIds(Player& player, const std::string& type, int difficulty, int size);
// Solves the puzzle on the screen by tapping its cells.
void solveOpenPuzzle(Player& player);
// The best times of a type, a four-digit id to a play time.
void putBestTimes(Player& player, const std::string& type, const std::vector<int>& ids);

// Names a case of a table by its `name`.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

}  // namespace zuvelo::test
