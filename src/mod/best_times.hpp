#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/json_store.hpp"
#include "mod/puzzle_type.hpp"

namespace zuvelo::mod {

// "00:01:15" for 75 seconds. The hours take a third digit when they need it.
std::string playTimeText(int seconds);

// One type's file stats_<type>.json, as it was when this object was made.
class BestTimes {
public:
    BestTimes(engine::JsonStore& store, const PuzzleType& type);

    // As the file holds it.
    std::optional<std::string> timeOf(int puzzleId) const;
    // Whether the file has the puzzle's key, whatever its value.
    bool holds(int puzzleId) const;

    void createIfMissing();
    // Keeps the better of the stored and this time. False when the file could not be written.
    bool record(int puzzleId, int seconds);
    void clear();

private:
    bool save(engine::Durability durability = engine::Durability::survivesPowerCut);

    engine::JsonStore& store_;
    std::string fileName_;
    std::optional<engine::Json> file_;
};

}  // namespace zuvelo::mod
