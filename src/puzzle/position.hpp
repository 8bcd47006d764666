#pragma once

#include <string>
#include <vector>

#include "engine/json_store.hpp"
#include "puzzle/lock_flags.hpp"

// The player's board at one moment, and its form in a save file or a step snapshot.
namespace zuvelo::puzzle {

using engine::Json;

// One code for each cell, row by row from the top left. What a code means is the type's business.
using Codes = std::vector<std::string>;

struct Position {
    Codes cells;
    LockFlags locked;

    bool operator==(const Position&) const = default;
};

// Whether the file's `step` begins with a code for every cell of a board like this one.
bool holdsPosition(const Json& file, const Position& like);
// Of a file that holds one. Lock flags that it lacks read as clear.
Position readPosition(const Json& file, const Position& like);
// Sets `step`, and `locked` if the position has lock flags.
void writePosition(Json& file, const Position& position);

}  // namespace zuvelo::puzzle
