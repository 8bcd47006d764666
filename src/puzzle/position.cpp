/*
 * Converts a position to and from the `step` and `locked` lists of a JSON file. Callers ask
 * holdsPosition() first, because readPosition() takes `step` and its entries for granted. The
 * position passed as `like` sets the number of cells and lock flags.
 */
#include "puzzle/position.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace zuvelo::puzzle {
namespace {

Json::array_t& listOfLength(Json& list, std::size_t length) {
    if (!list.is_array()) list = Json::array();
    auto& entries = list.get_ref<Json::array_t&>();
    // Surplus entries are cut off and absent ones are added as null, which the callers then
    // overwrite.
    entries.resize(length);
    return entries;
}

}  // namespace

bool holdsPosition(const Json& file, const Position& like) {
    // A longer list passes too; reading ignores what follows the last cell.
    const Json& step = engine::fieldOf(file, "step");
    return step.is_array() && step.size() >= like.cells.size() &&
           std::all_of(step.begin(), step.begin() + std::ssize(like.cells),
                       [](const Json& code) { return code.is_string() || code.is_number(); });
}

Position readPosition(const Json& file, const Position& like) {
    Position position{.locked = LockFlags(like.locked.size())};
    const Json& step = file.at("step");
    for (std::size_t cell = 0; cell < like.cells.size(); ++cell) {
        position.cells.push_back(engine::textOf(step[cell]).value_or(""));
    }
    if (const Json& locked = engine::fieldOf(file, "locked"); locked.is_array()) {
        // A shorter list leaves the remaining flags clear, and a longer one is read only as far as
        // the board has flags.
        const int count = std::min(position.locked.size(), static_cast<int>(locked.size()));
        for (int cell = 0; cell < count; ++cell)
            position.locked.set(cell, engine::textOf(locked[cell]) == "1");
    }
    return position;
}

void writePosition(Json& file, const Position& position) {
    // This runs on every move, and a move changes one cell: the entries that are right already stay.
    auto& step = listOfLength(file["step"], position.cells.size());
    for (std::size_t cell = 0; cell < step.size(); ++cell) {
        // The pointer is null for an entry that is no string, so a number or a new null is
        // replaced by the code's text.
        const auto* code = step[cell].get_ptr<const std::string*>();
        if (!code || *code != position.cells[cell]) step[cell] = position.cells[cell];
    }
    if (position.locked.size() == 0) return;
    auto& locked = listOfLength(file["locked"], position.locked.size());
    for (int cell = 0; cell < position.locked.size(); ++cell)
        locked[cell] = position.locked.isSet(cell) ? 1 : 0;
}

}  // namespace zuvelo::puzzle
