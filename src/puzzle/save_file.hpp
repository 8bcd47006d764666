#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "puzzle/position.hpp"

namespace zuvelo::puzzle {

struct ToolCounts {
    int used_hints = 0;
    int used_check = 0;
    int used_erases = 0;
};

struct SaveRecord {
    Position position;
    std::optional<int> puzzle_step;  // Absent until the first step is taken.
    ToolCounts counts;
    int playtime = 0;
    int finished = 0;  // The app writes only 0, since a solved puzzle has no save file.
};

// The file of a puzzle in progress. Keys that the app does not know survive every write.
class SaveFile {
public:
    // Creates the file, or completes it from `contentTable`. A damaged one is set aside first.
    SaveFile(engine::JsonStore& store, std::string name, const Json& contentTable, const Position& start);

    bool isNew() const { return isNew_; }
    void write();
    void remove() { store_.remove(name_); }

    SaveRecord record;

private:
    engine::JsonStore& store_;
    std::string name_;
    Json json_;
    bool isNew_ = false;
};

}  // namespace zuvelo::puzzle
