/*
 * Turns what is drawn and what is stored into values that a test can compare, and plays a puzzle
 * to its end. Nothing is kept between calls: the screen, the settings and the save file are read
 * anew through the player, so the app must already show the scene in question.
 */
#include "list_player.hpp"

#include <fmt/core.h>

#include "mod/game_files.hpp"

namespace zuvelo::test {

std::vector<engine::Box> entryBoxes(Player& player) {
    std::vector<engine::Box> boxes;
    for (const ScreenObject& tile : player.images("bg_index.png")) boxes.push_back(tile.box);
    return boxes;
}

std::vector<std::string> textsOn(Player& player, const engine::Box& tile) {
    std::vector<std::string> found;
    for (const ScreenObject& object : player.app().look()) {
        if (object.kind == ScreenObject::Kind::text && tile.contains(object.box.center())) {
            found.push_back(object.content);
        }
    }
    return found;
}

std::vector<int> listedIds(Player& player, const std::string& type, int difficulty, int size) {
    const Json order = player.file("settings.json").at(fmt::format("puzzle_order_{}_{}", type, difficulty));
    const mod::PuzzleDatabase& database = player.services().database(player.typeOf(type));
    std::vector<int> ids;
    for (const int id : order) {
        // Throws for an id without a record, so the ids must be read before a test damages the
        // play order.
        const mod::PuzzleEntry entry = database.entry(id).value();
        // A size of 0 lets all sizes through.
        if (entry.pzl_difficulty == difficulty && (size == 0 || entry.pzl_boxes == size)) ids.push_back(id);
    }
    return ids;
}

void solveOpenPuzzle(Player& player) {
    const mod::PuzzleType& type = *player.services().myData.puzzle_type;
    const int id = player.services().myData.puzzle.value().puzzle_id;
    const Codes solution = player.grid(type.code, id, "grid_solution");
    const std::string saveName = mod::gameFileName(type, id);
    const std::vector<engine::Box> cells = player.cellBoxes();
    for (std::size_t cell = 0; cell < solution.size(); ++cell) {
        // No cycle is longer than four. The save file goes when the puzzle is solved.
        for (int tap = 0; tap < 4 && player.hasFile(saveName) &&
                          player.file(saveName).at("step").at(cell) != solution[cell];
             ++tap) {
            player.app().tap(cells[cell].center());
        }
    }
}

void putBestTimes(Player& player, const std::string& type, const std::vector<int>& ids) {
    Json times = Json::object();
    for (const int id : ids) times[mod::paddedId(id)] = "00:01:15";
    player.putFile("stats_" + type + ".json", {{"times", times}});
}

}  // namespace zuvelo::test
