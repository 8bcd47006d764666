#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/runtime.hpp"
#include "mod/puzzle_type.hpp"
#include "puzzle/position.hpp"

namespace zuvelo::puzzle {

// One puzzle's step snapshots: a file for each position that undo and redo can reach. The directory is
// listed once, when this is made, so that a move costs the same among any number of files.
class StepHistory {
public:
    StepHistory(engine::Runtime& runtime, const mod::PuzzleType& type, int puzzleId, Position start);

    bool isEmpty() const { return steps_.empty(); }
    bool reachesBeyond(int step) const { return !steps_.empty() && *steps_.rbegin() > step; }
    // Whether older snapshots are left while the one before this step is gone: what a stop leaves half-way
    // through deleting them all.
    bool breaksOffBelow(int step) const {
        return !steps_.empty() && *steps_.begin() < step - 1 && !steps_.contains(step - 1);
    }

    std::optional<Position> load(int step);
    // Costs nothing if the snapshot is known to hold this position already.
    void write(int step, const Position& position);
    // The highest go first, so that a stop half-way leaves no gap.
    void deleteBeyond(int step);
    void deleteAll() { deleteBeyond(-1); }
    void setAllAside();

private:
    std::string fileName(int step) const;

    engine::JsonStore& store_;
    const mod::PuzzleType& type_;
    int puzzleId_;
    Position start_;
    std::set<int> steps_;
    std::map<int, Position> unwritten_;  // Undo goes on working while the disk is full.
    std::optional<int> knownStep_;       // The snapshot last read or written, which holds knownPosition_.
    Position knownPosition_;
    Json snapshot_;  // Kept from write to write, since little of it changes.
};

}  // namespace zuvelo::puzzle
